// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gauge.h"
#include "PanelFixture.h"
#include "SpeedButton.h"
#include "Timer.h"
#include "TrackBar.h"
#include "io.h"

#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Steps the panel's scan through its timer and checks the codes written to the data port. startAt
// puts the slider on a code, starts the scan with SpeedButton7 and then drops the writes made so
// far, so sentCodes lists what came after the start. SpeedButton8 stops the scan. The list keeps
// growing within a test, which is why later expectations repeat the earlier codes.
class BandScan : public PanelTest {
protected:
    std::vector<int> sentCodes() const { return valuesWrittenTo(io::DataPort); }
    void startAt(int code) {
        form->TrackBar1->setPosition(code);
        click(form->SpeedButton7);
        forgetTraffic();
    }
};

TEST_F(BandScan, StepsUpOncePerIntervalAndWrapsFrom255To1WithinOneTick) {
    startAt(252);
    advance(100ms);
    advance(100ms);
    EXPECT_EQ(sentCodes(), (std::vector<int>{253, 254}));
    advance(100ms);
    // The third tick goes from 254 to 255 and on to 1 without another wait, so three ticks make
    // four writes.
    EXPECT_EQ(sentCodes(), (std::vector<int>{253, 254, 255, 1}));
    advance(100ms);
    EXPECT_EQ(sentCodes(), (std::vector<int>{253, 254, 255, 1, 2}));
    EXPECT_EQ(form->Gauge1->progress(), 2);
}

TEST_F(BandScan, NothingMovesBeforeAFullInterval) {
    startAt(10);
    advance(99ms);
    EXPECT_TRUE(sentCodes().empty());
    advance(1ms);
    EXPECT_EQ(sentCodes(), std::vector<int>{11});
}

TEST_F(BandScan, StartedAt255TheFirstTickSendsOnly1) {
    startAt(255);
    advance(100ms);
    // The 255 was written by startAt and forgotten, so this tick has one write to make, not the
    // two of a tick from 254.
    EXPECT_EQ(sentCodes(), std::vector<int>{1});
}

TEST_F(BandScan, AtTheWrapTheGaugeEndsAt254WithInversion) {
    form->CheckBox2->setChecked(true);
    startAt(254);
    advance(100ms);
    // The tick passes code 255 and ends on code 1, which go out inverted as 255 - 255 = 0 and 255
    // - 1 = 254. The gauge follows the byte, not the code.
    EXPECT_EQ(sentCodes(), (std::vector<int>{0, 254}));
    EXPECT_EQ(form->Gauge1->progress(), 254);
}

TEST_F(BandScan, NeverSendsCode0) {
    startAt(0);
    timers.advanceStepwise(600 * 100ms);
    const auto codes = sentCodes();
    // From 0, tick 255 is the first to wrap. The next wrap comes 254 ticks later, at 509, and a
    // third would need tick 763.
    EXPECT_EQ(codes.size(), 602u); // 600 ticks and two wraps of two writes each
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 0);
}

TEST_F(BandScan, ScanTwiceOrStopWhileStoppedChangesNothing) {
    startAt(10);
    advance(50ms);
    // A second start halfway through the wait must not restart it: the step still comes at 100 ms.
    click(form->SpeedButton7);
    advance(50ms);
    EXPECT_EQ(sentCodes(), std::vector<int>{11});
    click(form->SpeedButton8);
    click(form->SpeedButton8);
    timers.advanceStepwise(1s);
    EXPECT_EQ(sentCodes(), std::vector<int>{11});
}

TEST_F(BandScan, GoesOnFromWhereverTheSliderWasMoved) {
    startAt(10);
    advance(100ms);
    pickStation(2);
    advance(100ms);
    click(form->SpeedButton8);
    form->TrackBar1->setPosition(200);
    click(form->SpeedButton7);
    advance(100ms);
    // 58 and 200 are the writes of the pick and of the slider; 59 and 201 are the steps that
    // follow them.
    EXPECT_EQ(sentCodes(), (std::vector<int>{11, 58, 59, 200, 201}));
}

TEST_F(BandScan, TheSpeedSliderSetsTheStepAndRestartsTheCurrentWait) {
    show();
    startAt(10);
    advance(80ms);
    form->TrackBar2->setPosition(1);
    EXPECT_EQ(form->Timer3->interval(), 1);
    // 20 ms of the old wait were left, yet the next 2 ms bring two steps: the new interval counts
    // from the change.
    advance(1ms);
    advance(1ms);
    EXPECT_EQ(sentCodes(), (std::vector<int>{11, 12}));

    QTest::keyClick(form->TrackBar2, Qt::Key_End);
    EXPECT_EQ(form->Timer3->interval(), 500);
    advance(499ms);
    EXPECT_EQ(sentCodes().size(), 2u);
    advance(1ms);
    EXPECT_EQ(sentCodes(), (std::vector<int>{11, 12, 13}));
}

TEST_F(BandScan, AtSpeed1AStepComesEveryMillisecond) {
    form->TrackBar2->setPosition(1);
    startAt(1);
    timers.advanceStepwise(1s);
    // The wraps fall on ticks 254, 508 and 762; the next would be 1016.
    EXPECT_EQ(sentCodes().size(), 1003u); // 1000 steps; three of them wrap with a second write
}

} // namespace
