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

} // namespace
