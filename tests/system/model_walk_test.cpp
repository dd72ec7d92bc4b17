// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Random walks of user actions over the real window, each step checked against the plain model
// of the panel. The seeds are fixed, so a failure repeats; it is reported shrunk.
#include "ModelCheck.h"
#include "PanelActions.h"
#include "PanelDriver.h"
#include "PanelModel.h"
#include "PanelObservation.h"

#include <gtest/gtest.h>
#include <random>

// A recorded change as a failure shows it.
void PrintTo(const RecordedChange& change, std::ostream* out) {
    static const char* const kinds[] = {"level", "port mark", "gap"};
    *out << kinds[change.kind] << " at " << change.ms << " ms, port " << change.port << " = "
         << change.value;
}

namespace {

PanelRun walk(unsigned seed, std::size_t bytes) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> data(bytes);
    for (auto& byte : data)
        byte = static_cast<std::uint8_t>(random());
    return DecodeRun(data.data(), data.size());
}

TEST(ModelWalk, ThePanelDoesWhatTheModelDoesAtEveryStep) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const PanelRun run = walk(seed, 240);
        const std::string difference = CheckAgainstModel(run);
        if (difference.empty())
            continue;
        const PanelRun shortest = Shrink(run);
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
        const PanelRun run{0, {typeSpin(u"0"), moving, spinUp()}};
        EXPECT_EQ(CheckAgainstModel(run), "") << Describe(run);
    }
}

PanelAction act(PanelAction::Kind kind, int a = 0, int b = 0, std::u16string text = {}) {
    PanelAction action;
    action.kind = kind;
    action.a = a;
    action.b = b;
    action.text = std::move(text);
    return action;
}

PanelAction hold(int slider, int x, int repeats) {
    PanelAction action = act(PanelAction::HoldChannel, slider, x);
    action.repeats = repeats;
    return action;
}

// Short runs of the actions a user has beyond the slider keys and the buttons, each with
// something to see, in both locales; and runs the fuzzer once found the model wrong on.
TEST(ModelWalk, EachActionDoesWhatTheModelDoes) {
    using A = PanelAction;
    const std::vector<std::vector<PanelAction>> runs = {
        // The logged display typed over, then put back by the next tick.
        {act(A::Check, 1), act(A::Advance, 3), act(A::TypeDisplay, 0, 0, u"12"),
         act(A::TypeDisplay), act(A::Advance, 2)},
        // A station name typed with Enter picks nothing; a pick from the list does.
        {act(A::TypeStation, 0, 1, u"Классик"), act(A::StationKey, 1), act(A::StationClick, 4)},
        // Refused characters, the empty text, the arrows.
        {act(A::TypeSpin, 0, 0, u"a5,.$"), act(A::TypeSpin), act(A::SpinArrow, 1),
         act(A::SpinArrow, 0), act(A::SpinArrow, 0)},
        // Clicks in the channel on both sides and the wheel, each slider.
        {act(A::SliderClick, 1, 200), act(A::SliderClick, 1, 0), act(A::Wheel, 1, 3),
         act(A::Wheel, 2, -2), act(A::SliderClick, 2, 90)},
        // A port picked from the list, an empty one, a rejected one mended.
        {act(A::PortPick, 1), act(A::Advance, 2), act(A::TypePort), act(A::Advance, 2),
         act(A::TypePort, 0, 0, u"88a"), act(A::Advance, 2), act(A::TypePort, 0, 0, u"889"),
         act(A::Advance, 2)},
        // Shift+Tab, a part of a full log deleted, the gap line.
        {act(A::Tab, 0, 1), act(A::Tab, 0, 1), act(A::Check, 1), act(A::FillLog, 70'000),
         act(A::Click, 6), act(A::Advance, 3), act(A::Click, 6), act(A::Advance, 3),
         act(A::DeleteLines, 5), act(A::Click, 6), act(A::Advance, 3)},
        // Late ticks at speed 1, the sleep timer due among them, and the user closing.
        {act(A::SliderKey, 2, KeyHome), act(A::Click, 7), act(A::Busy, 7),
         act(A::TypeSpin, 0, 0, u"1"), act(A::Click, 3), act(A::Busy, 59'999), act(A::Busy, 5)},
        {act(A::Click, 7), act(A::Advance, 250), act(A::Close), act(A::Advance, 250)},
        // Alt and a letter from a field, from the spin edit and from the log: each acts as a
        // click; an arrow held for some repeats, then let go.
        {act(A::TypePort, 0, 0, u"890"), act(A::Shortcut, 6), act(A::Shortcut, 5),
         act(A::TypeSpin, 0, 0, u"3"), act(A::Shortcut, 1), act(A::Shortcut, 3),
         act(A::HoldArrow, 1, 3), act(A::HoldArrow, 0, 0), act(A::Tab, 0, 1), act(A::Shortcut, 4),
         act(A::Shortcut, 7), act(A::Advance, 250), act(A::Shortcut, 8), act(A::Shortcut, 2)},
        // Presses held in a channel: towards either end, past it, on the thumb.
        {hold(1, 200, 3), hold(1, 0, 1), hold(2, 0, 6), hold(2, 90, 7), hold(1, 0, 0)},
        // Held until the thumb reaches the pointer, and on after it; held long after it.
        {act(A::StationKey, 1), hold(1, 2, 6), act(A::StationKey, 1), hold(1, 60, 1),
         hold(1, 40, 30)},
        // The wheel over both lists without the focus, then over each with it: up past the
        // start, down, and from an item picked.
        {act(A::ListWheel, 2, -2), act(A::ListWheel, 1, 1), act(A::TypeStation, 0, 0, u"x"),
         act(A::ListWheel, 2, 1), act(A::ListWheel, 2, -2), act(A::ListWheel, 1, -1),
         act(A::PortPick, 0), act(A::ListWheel, 1, -3), act(A::Advance, 2), act(A::ListWheel, 1, 1),
         act(A::Advance, 2), act(A::ListWheel, 2, -1)},
        // Lines left out of a full log with logging then switched off: a deletion too small
        // for the gap line keeps the alert, a larger one ends it at once.
        {act(A::Check, 1), act(A::FillLog, 70'000), act(A::Click, 1), act(A::Advance, 3),
         act(A::Check, 1), act(A::DeleteLines, 1), act(A::Advance, 3), act(A::DeleteLines, 3),
         act(A::Advance, 3)},
        // Found by the fuzzer: an arrow of the spin edit takes the focus for it; deleting an
        // empty display changes nothing.
        {act(A::SpinArrow, 0)},
        {act(A::Check, 1), act(A::TypeDisplay)},
        // Calls from outside the window: each media control and command over a muted
        // power-off, the ends of the station list, a tune, a station with the log full (the
        // call fails: no error report, the status line tells it until a call goes through).
        {act(A::Click, 6), act(A::Click, 5), act(A::Remote, CallStop), act(A::Remote, CallPlay),
         act(A::Remote, CallPlayPause), act(A::Remote, CallPause), act(A::Remote, CallPlayPause),
         act(A::Remote, CallPowerOn), act(A::Remote, CallMuteOn), act(A::Remote, CallMuteOn),
         act(A::Remote, CallPowerOff), act(A::Remote, CallMuteOff), act(A::Advance, 3)},
        // The media controls go by the pins, not the captions: MUTE alone leaves the receiver
        // on, and Power pressed under a red MUTE leaves the sound on.
        {act(A::Click, 5), act(A::Remote, CallStop), act(A::Click, 6), act(A::Click, 5),
         act(A::Click, 6), act(A::Remote, CallPlay), act(A::Click, 6), act(A::Click, 6),
         act(A::Remote, CallPause), act(A::Remote, CallPlayPause)},
        {act(A::Remote, CallPrevious), act(A::Remote, CallNext), act(A::Remote, CallTune, 60),
         act(A::Remote, CallPrevious), act(A::Remote, CallTune, 250), act(A::Remote, CallNext),
         act(A::TypeStation, 0, 0, u"x"), act(A::Remote, CallStation, 0), act(A::FillLog, 70'000),
         act(A::Remote, CallStation, 3), act(A::Advance, 3), act(A::Remote, CallNext),
         act(A::ClearLog), act(A::Remote, CallPause)},
        // The station list's menu: a removal shows the prompt, Undo puts the station back at
        // its place and a move ends the undo; Next and Previous follow the list's order; a
        // removal under typed text leaves the text.
        {act(A::StationKey, 1), act(A::StationKey, 1), act(A::StationMenu, Remove),
         act(A::StationMenu, UndoRemove), act(A::StationMenu, MoveDown),
         act(A::StationMenu, UndoRemove), act(A::Remote, CallPrevious), act(A::Remote, CallNext),
         act(A::Remote, CallNext), act(A::StationMenu, Remove), act(A::StationKey, 1),
         act(A::TypeStation, 0, 0, u"x"), act(A::StationMenu, Remove),
         act(A::StationMenu, UndoRemove)},
        // The device lost mid-run: the monitor meets the loss and the simulated receiver goes on
        // from its own start, its status register read; the notice takes the activation, a
        // click takes the panel back, Escape closes the notice; an unknown port reads empty.
        {act(A::Click, 6), act(A::Unplug), act(A::Advance, 3), act(A::Click, 1),
         act(A::TypePort, 0, 0, u"889"), act(A::Advance, 2), act(A::NoticeKey, 1), act(A::Click, 6),
         act(A::Advance, 2), act(A::TypePort, 0, 0, u"1234"), act(A::Advance, 2),
         act(A::NoticeKey, 0)},
        // Lost at a click while a typed delay is out of range in the focused spin edit: the
        // notice takes the focus and pulls nothing in; Tab goes on from the panel taken back;
        // Enter in the notice, clicked into again.
        {act(A::TypeSpin, 0, 0, u"0"), act(A::Unplug), act(A::Click, 5), act(A::Advance, 1),
         act(A::Tab), act(A::SpinKey, 1), act(A::NoticeKey, 0), act(A::Unplug), act(A::Advance, 2)},
        // Error reports in their modal box: a station picked with the log full while the scan
        // runs, 250 ms under the box, closed with Escape; a call from outside opens none; then
        // the sleep timer falls due under a box closed with Enter, and the window closes
        // beneath it.
        {act(A::ErrorBoxes, 250, 1), act(A::Click, 7), act(A::FillLog, 70'000),
         act(A::StationKey, 1), act(A::Tab), act(A::TypeSpin, 0, 0, u"1"), act(A::Click, 3),
         act(A::ErrorBoxes, 61'000, 0), act(A::Remote, CallNext), act(A::StationKey, 1),
         act(A::Advance, 5)},
        // The device lost under a box: the notice comes once the box is closed; a call from
        // outside while the notice is up opens no box over it; the notice clicked into again
        // and closed.
        {act(A::ErrorBoxes, 5, 0), act(A::FillLog, 70'000), act(A::Unplug), act(A::StationClick, 1),
         act(A::Advance, 2), act(A::Remote, CallStation, 2), act(A::NoticeKey, 1),
         act(A::StationClick, 3)},
    };
    for (int locale = 0; locale < static_cast<int>(RunLocale::Count); ++locale)
        for (const auto& actions : runs) {
            const PanelRun run{locale, actions};
            EXPECT_EQ(CheckAgainstModel(run), "") << Describe(run);
        }
}

// Plays a run on a window and keeps what was seen at the start and after each step.
std::vector<PanelObservation> play(PanelDriver& panel, const PanelRun& run) {
    const PanelDriver::Playing playing(panel);
    std::vector<PanelObservation> seen{panel.observed()};
    for (const PanelAction& action : run.actions) {
        panel.apply(panel.resolve(action));
        seen.push_back(panel.observed());
    }
    return seen;
}

// What a recording kept over a run, from each observation's own changes.
std::vector<RecordedChange> recordedOver(const std::vector<PanelObservation>& seen) {
    std::vector<RecordedChange> changes;
    for (const PanelObservation& observation : seen)
        changes.insert(changes.end(), observation.recorded.begin(), observation.recorded.end());
    return changes;
}

// The recording of the monitor's reads, from the real window and from the model, against what
// was worked out by hand: the first read at 0 ms, another port named in the port box, ticks
// missed while the loop was busy, no reads while the port's text is rejected, a new byte, and the
// length.
TEST(ModelWalk, TheRecordingKeepsEachChangeAtItsMillisecondWithThePortsAndTheGaps) {
    using A = PanelAction;
    using C = RecordedChange;
    const PanelRun run{0,
                       {act(A::Advance, 3), act(A::TypePort, 0, 0, u"889"), act(A::Advance, 2),
                        act(A::Busy, 5), act(A::TypePort, 0, 0, u"x"), act(A::Advance, 4),
                        act(A::TypePort, 0, 0, u"888"), act(A::Advance, 2), act(A::Click, 1),
                        act(A::Advance, 2)}};
    // Ticks at 1 to 3 ms read 888, at 4 and 5 ms 889 (0x5F: powered, tuned to a multiple of 16);
    // the busy loop ticks once, at 10 ms; 11 to 14 ms read nothing; 15 and 16 ms read 888;
    // "+" tunes to 1, read at 17 and 18 ms.
    const std::vector<RecordedChange> expected = {{0, 888, 0, C::Level}, {3, 889, 0x5F, C::Port},
                                                  {5, 889, 0, C::Gap},   {9, 889, 0x5F, C::Level},
                                                  {10, 889, 0, C::Gap},  {14, 888, 0, C::Port},
                                                  {16, 888, 1, C::Level}};
    PanelDriver panel(RunLocale::C);
    const std::vector<PanelObservation> seen = play(panel, run);
    EXPECT_EQ(recordedOver(seen), expected);
    EXPECT_EQ(seen.back().recordingEndMs, 18);
    PanelModel model(RunLocale::C);
    std::vector<PanelObservation> predicted{model.observed()};
    for (const PanelAction& action : run.actions) {
        model.apply(action);
        predicted.push_back(model.observed());
    }
    EXPECT_EQ(recordedOver(predicted), expected);
    EXPECT_EQ(predicted.back().recordingEndMs, 18);
}

// The trace window's trigger, on the real window's stream and in the model, against what was
// worked out by hand: "+" tunes to 1, read at 3 ms, D0's rise fires the trigger once; End arms
// it again, and "-" back to 1 at 7 ms is D0's rise and D1's fall at once. A port named anew is
// no edge, though 889's BUSY is high where 888's D7 was low.
TEST(ModelWalk, TheTriggerFiresAtTheFirstEdgeChosenAfterItIsSet) {
    using A = PanelAction;
    struct Step {
        PanelAction action;
        bool armed;
        std::optional<std::int64_t> fired;
    };
    const std::vector<Step> steps = {
        {act(A::Advance, 3), false, std::nullopt},
        {act(A::TraceTrigger, 0, RisingEdge), true, std::nullopt},
        {act(A::Click, 1), true, std::nullopt},
        {act(A::Advance, 2), false, 3},
        {act(A::Click, 1), false, 3},
        {act(A::Advance, 2), false, 3},
        {act(A::TraceFollow), true, std::nullopt},
        {act(A::TraceTrigger, 1, FallingEdge), true, std::nullopt},
        {act(A::Click, 2), true, std::nullopt},
        {act(A::Advance, 2), false, 7},
        {act(A::TraceFollow), true, std::nullopt},
        {act(A::TraceTrigger, 0, NoTrigger), true, std::nullopt},
        {act(A::TraceTrigger, 1, NoTrigger), false, std::nullopt},
        {act(A::TraceTrigger, 7, EitherEdge), true, std::nullopt},
        {act(A::TypePort, 0, 0, u"889"), true, std::nullopt},
        {act(A::Advance, 3), true, std::nullopt},
    };
    PanelRun run;
    for (const Step& step : steps)
        run.actions.push_back(step.action);
    PanelDriver panel(RunLocale::C);
    const std::vector<PanelObservation> seen = play(panel, run);
    PanelModel model(RunLocale::C);
    model.observed();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("after step " + std::to_string(i + 1) + ": " + Describe(steps[i].action));
        model.apply(steps[i].action);
        for (const PanelObservation* side : {&seen[i + 1], &model.observed()}) {
            EXPECT_EQ(side->triggerArmed, steps[i].armed);
            EXPECT_EQ(side->triggeredAtMs, steps[i].fired);
        }
    }
}

// The adapter pulled out before a sweep: the notice of the lost port comes up during the sweep,
// over the dialog and the panel, and keeps the activation once Escape closes the dialog.
TEST(ModelWalk, TheNoticeOfAPortLostDuringASweepKeepsTheActivation) {
    PanelRun run(1, {act(PanelAction::Unplug), act(PanelAction::StationMenu, FindStations, 0)});
    run.carrier = RunCarrier{12, true};
    EXPECT_EQ(CheckAgainstModel(run), "");
}

// A window put back for the next run starts from that run's station list, not from the file the
// With the carrier pin: a seek up from a station to the middle of the next one, and down twice,
// round the bottom of the band; without it, Shift+Scan down round from 1 to 254; Find stations
// over the whole band, its stations added (after the user's, or in place of the built-in ones)
// or not, with "инв" and without; a sweep the sleep timer cuts short; and none without the pin.
TEST(ModelWalk, TheSeekAndTheSweepDoWhatTheModelDoes) {
    using A = PanelAction;
    const std::vector<RunStation> own = {{u"Дача", 40}, {u"Лес", 60}};
    struct Walk {
        std::vector<RunStation> stations;
        std::optional<RunCarrier> carrier;
        std::vector<PanelAction> actions;
    };
    const std::vector<Walk> walks = {
        {own,
         RunCarrier{10, true},
         {act(A::Click, 6), act(A::StationClick, 0), act(A::Click, 7), act(A::Advance, 2'500),
          act(A::Click, 7, 1), act(A::Advance, 2'500), act(A::Click, 7, 1), act(A::Advance, 30'000),
          act(A::SliderKey, 2, KeyHome), act(A::StationMenu, FindStations, 1), act(A::Advance, 3),
          act(A::Click, 7), act(A::Advance, 400)}},
        {{},
         RunCarrier{11, false},
         {act(A::Click, 6), act(A::Check, 2), act(A::SliderKey, 2, KeyHome),
          act(A::StationMenu, FindStations, 1), act(A::StationKey, 1), act(A::Advance, 3)}},
        {own,
         RunCarrier{10, true},
         {act(A::Click, 6), act(A::SliderKey, 2, KeyHome), act(A::StationKey, 1),
          act(A::StationMenu, FindStations, 0), act(A::Advance, 3)}},
        {own,
         RunCarrier{10, true},
         {act(A::Click, 6), act(A::TypeSpin, 0, 0, u"1"), act(A::Click, 3),
          act(A::SliderKey, 2, KeyEnd), act(A::StationMenu, FindStations, 1), act(A::Advance, 3)}},
        {own,
         std::nullopt,
         {act(A::StationMenu, FindStations, 1), act(A::Advance, 3), act(A::Click, 7, 1),
          act(A::Advance, 600), act(A::SliderKey, 1, KeyHome), act(A::Advance, 300)}},
    };
    for (const Walk& walk : walks) {
        PanelRun run{0, walk.actions};
        run.stations = walk.stations;
        run.carrier = walk.carrier;
        EXPECT_EQ(CheckAgainstModel(run), "") << Describe(run);
    }
}

// last run's menu wrote: in the built-in list, and in a list of the user's.
TEST(ModelWalk, AWindowPutBackForgetsTheListTheMenuSaved) {
    using A = PanelAction;
    ReusedWindows windows;
    for (const std::vector<RunStation>& stations :
         {std::vector<RunStation>{}, std::vector<RunStation>{{u"Дача", 40}}}) {
        PanelRun saving{0, {act(A::StationMenu, SaveCode, 0, u"Новая")}};
        saving.stations = stations;
        PanelRun next{0, {act(A::StationKey, 1)}};
        next.stations = stations;
        EXPECT_EQ(CheckAgainstModel(saving, &windows), "");
        EXPECT_EQ(CheckAgainstModel(next, &windows), "");
    }
}

// A window put back for the next run still sweeps the band from its station menu, as a new one
// does (the fuzzer found the menu made again without it).
TEST(ModelWalk, AWindowPutBackStillSweepsFromItsMenu) {
    using A = PanelAction;
    ReusedWindows windows;
    const PanelRun first{0, {act(A::Advance, 3)}};
    PanelRun sweeping{0,
                      {act(A::Click, 6), act(A::StationMenu, FindStations, 0), act(A::Advance, 3)}};
    sweeping.carrier = RunCarrier{10, true};
    EXPECT_EQ(CheckAgainstModel(first, &windows), "");
    EXPECT_EQ(CheckAgainstModel(sweeping, &windows), "");
}

// A pick with the mouse from a list longer than its popup shows, as the sweep's Add makes it:
// the popup opens scrolled to the station shown (the one saved last), and the one picked is
// scrolled to first (the fuzzer found the driver clicking beside the list).
TEST(ModelWalk, APickFromALongListScrollsToTheStation) {
    using A = PanelAction;
    PanelRun run{0,
                 {act(A::Click, 6), act(A::StationMenu, FindStations, 1),
                  act(A::StationMenu, SaveCode, 0, u"ё"), act(A::StationClick, 2)}};
    run.carrier = RunCarrier{10, true};
    EXPECT_EQ(CheckAgainstModel(run), "") << Describe(run);
}

// A window put back for the next run offers no undo of a removal the last run made, even when
// the next run's list is the one the removal left.
TEST(ModelWalk, AWindowPutBackForgetsTheLastRunsRemoval) {
    using A = PanelAction;
    ReusedWindows windows;
    PanelRun removing{0, {act(A::StationClick, 0), act(A::StationMenu, Remove)}};
    removing.stations = {{u"Дача", 40}, {u"Лес", 60}};
    PanelRun undoing{0, {act(A::StationMenu, UndoRemove)}};
    undoing.stations = {{u"Лес", 60}};
    EXPECT_EQ(CheckAgainstModel(removing, &windows), "");
    EXPECT_EQ(CheckAgainstModel(undoing, &windows), "");
}

// A window put back to its start after a run plays the next run exactly as a new window does,
// step by step: after a run that changes every control and timer, picks from both lists and
// loses the device, after one that leaves data lines out of a full log, and after random walks;
// the picks of the next run on the window put back included.
TEST(ModelWalk, AWindowPutBackToItsStartPlaysTheNextRunAsANewOne) {
    using A = PanelAction;
    const std::vector<PanelAction> everything = {act(A::Check, 1),
                                                 act(A::Check, 2),
                                                 act(A::Click, 6),
                                                 act(A::Click, 5),
                                                 act(A::Click, 7),
                                                 act(A::Click, 3),
                                                 act(A::TypeSpin, 0, 0, u"3"),
                                                 act(A::TypePort, 0, 0, u"8x"),
                                                 act(A::StationKey, 1),
                                                 act(A::SliderKey, 2, KeyHome),
                                                 act(A::SliderClick, 1, 150),
                                                 act(A::FillLog, 300),
                                                 act(A::Advance, 40),
                                                 act(A::PortPick, 2),
                                                 act(A::StationClick, 3),
                                                 act(A::TypePort, 0, 0, u"889"),
                                                 act(A::Unplug),
                                                 act(A::Advance, 3),
                                                 act(A::Tab)};
    // The monitor logs the data the "+" changes, into a log already full.
    const std::vector<PanelAction> leftOut = {act(A::Check, 1), act(A::FillLog, 70'000),
                                              act(A::Click, 1), act(A::Advance, 3)};
    int putBack = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        PanelRun next = walk(seed + 1000, 160);
        // The second leaves the adapter pulled out, the loss not yet met, and the tuning moved.
        const PanelRun first = seed == 1 ? PanelRun{next.locale, everything}
                               : seed == 2
                                   ? PanelRun{next.locale, {act(A::Click, 1), act(A::Unplug)}}
                               : seed == 3 ? PanelRun{next.locale, leftOut}
                                           : walk(seed, 60);
        const auto locale = static_cast<RunLocale>(next.locale);
        PanelDriver again(locale);
        const std::u16string status = play(again, {next.locale, first.actions}).back().status;
        if (seed == 3) {
            EXPECT_TRUE(status.starts_with(u"Log full: 1 data line"))
                << "the status line: " << QString::fromStdU16String(status).toStdString();
        }
        if (!again.reset())
            continue;
        ++putBack;
        const std::vector<PanelObservation> reused = play(again, next);
        PanelDriver fresh(locale);
        const std::vector<PanelObservation> seen = play(fresh, next);
        for (std::size_t step = 0; step < seen.size(); ++step)
            ASSERT_EQ(Difference(seen[step], reused[step]), "")
                << "seed " << seed << ", after step " << step << " of\n"
                << Describe(next);
    }
    // Most first runs leave a window that can be put back; the rest close it.
    EXPECT_GE(putBack, 9);
}

} // namespace
