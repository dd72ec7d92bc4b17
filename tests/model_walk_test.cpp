// Random walks of user actions over the real window, each step checked against the plain model
// of the panel. The seeds are fixed, so a failure repeats; it is reported shrunk.
#include "ModelCheck.h"
#include "PanelActions.h"

#include <gtest/gtest.h>
#include <random>

namespace {

std::vector<PanelAction> walk(unsigned seed, std::size_t bytes) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> data(bytes);
    for (auto& byte : data)
        byte = static_cast<std::uint8_t>(random());
    return DecodeActions(data.data(), data.size());
}

TEST(ModelWalk, ThePanelDoesWhatTheModelDoesAtEveryStep) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const std::vector<PanelAction> actions = walk(seed, 240);
        const std::string difference = CheckAgainstModel(actions);
        if (difference.empty())
            continue;
        const std::vector<PanelAction> shortest = Shrink(actions);
        FAIL() << "seed " << seed << ": " << CheckAgainstModel(shortest) << "\nsteps:\n"
               << Describe(shortest);
    }
}

PanelAction typeSpin(const std::u16string& text) {
    PanelAction action;
    action.kind = PanelAction::TypeSpin;
    action.text = text;
    return action;
}

PanelAction spinUp() {
    PanelAction action;
    action.kind = PanelAction::SpinKey;
    action.a = 1;
    return action;
}

// A press on a slider's thumb or a click that opens the station list takes the focus, which
// pulls a typed sleep delay back into range before the next step counts from it.
TEST(ModelWalk, TheModelMovesTheFocusAsTheMouseDoes) {
    PanelAction drag;
    drag.kind = PanelAction::Drag;
    drag.a = 1;
    drag.points = {60};
    PanelAction pick;
    pick.kind = PanelAction::StationClick;
    pick.a = 2;
    for (const PanelAction& moving : {drag, pick}) {
        const std::vector<PanelAction> actions = {typeSpin(u"0"), moving, spinUp()};
        EXPECT_EQ(CheckAgainstModel(actions), "") << Describe(actions);
    }
}

} // namespace
