// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colors.h"
#include "Gauge.h"
#include "PanelFixture.h"
#include "SpeedButton.h"
#include "TrackBar.h"
#include "io.h"

#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Tuning = PanelTest;

// One slider code with the byte expected on the data port. Inverted, the byte is 255 - code: 58
// gives 197. The percentage is that byte's share of 255 with the fraction dropped: 58 * 100 / 255
// is 22.7, so 22.
struct TuneCase {
    int code;
    bool inverted;
    int sent;
    int percent;
};

class TuningByte : public PanelTest, public ::testing::WithParamInterface<TuneCase> {};

TEST_P(TuningByte, TheSliderSendsTheCodeOrItsComplementAndTheGaugeShowsIt) {
    // Start from a code other than the case's own: setting the position the bar already has raises
    // no OnChange, so nothing would be sent.
    form->TrackBar1->setPosition(GetParam().code == 0 ? 1 : 0);
    form->CheckBox2->setChecked(GetParam().inverted);
    // Drops the setup's writes, so that exactly one write is left to compare.
    forgetTraffic();
    form->TrackBar1->setPosition(GetParam().code);
    EXPECT_EQ(port.writes(), std::vector<PortOp>{Wrote(io::DataPort, GetParam().sent)});
    EXPECT_EQ(form->Gauge1->progress(), GetParam().sent);
    EXPECT_EQ(form->Gauge1->percentDone(), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Tuning, TuningByte,
                         ::testing::Values(TuneCase{58, false, 58, 22}, TuneCase{58, true, 197, 77},
                                           TuneCase{0, true, 255, 100}, TuneCase{255, true, 0, 0},
                                           TuneCase{255, false, 255, 100},
                                           TuneCase{0, false, 0, 0}));

TEST_F(Tuning, PlusAndMinusStepTheCodeAndStopAtTheEnds) {
    click(form->SpeedButton1);
    click(form->SpeedButton1);
    click(form->SpeedButton2);
    EXPECT_EQ(writesTo(io::DataPort),
              (std::vector<PortOp>{Wrote(888, 1), Wrote(888, 2), Wrote(888, 1)}));
    // Takes the code from 1 to 0, a real change whose write is dropped; the next click has nowhere
    // to go.
    click(form->SpeedButton2);
    forgetTraffic();
    click(form->SpeedButton2);
    EXPECT_TRUE(port.writes().empty());

    form->TrackBar1->setPosition(255);
    forgetTraffic();
    click(form->SpeedButton1);
    EXPECT_TRUE(port.writes().empty());
    EXPECT_EQ(form->Gauge1->progress(), 255);
}

TEST_F(Tuning, TheInversionSwitchSendsNothingUntilTheCodeChanges) {
    form->TrackBar1->setPosition(58);
    forgetTraffic();
    QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
    ASSERT_TRUE(form->CheckBox2->isChecked());
    EXPECT_TRUE(port.writes().empty());
    EXPECT_EQ(form->Gauge1->progress(), 58);
    // The step to 59 is the first to use the inversion: 255 - 59 = 196.
    click(form->SpeedButton1);
    EXPECT_EQ(port.writes(), std::vector<PortOp>{Wrote(888, 196)});
}

TEST_F(Tuning, SettingTheSameCodeFromCodeSendsNothing) {
    form->TrackBar1->setPosition(40);
    forgetTraffic();
    form->TrackBar1->setPosition(40);
    EXPECT_TRUE(port.writes().empty());
}

// Unlike a position set from code, a key press raises OnChange even at the end of the range, so
// 255 goes out once for each key.
TEST_F(Tuning, TheUsersOwnMovesResendEvenWhenThePositionStays) {
    show();
    form->TrackBar1->setPosition(255);
    forgetTraffic();
    QTest::keyClick(form->TrackBar1, Qt::Key_Right);
    QTest::keyClick(form->TrackBar1, Qt::Key_End);
    EXPECT_EQ(port.writes(), (std::vector<PortOp>{Wrote(888, 255), Wrote(888, 255)}));
}

TEST_F(Tuning, ThePortWriteHappensInsideTheCallThatMovesTheSlider) {
    // A value other than 9, so that reading 9 back shows the slider's write has already happened,
    // with no event loop run in between.
    io::OutPort(io::DataPort, 7);
    forgetTraffic();
    form->TrackBar1->setPosition(9);
    EXPECT_EQ(io::InPort(io::DataPort), 9);
}

} // namespace
