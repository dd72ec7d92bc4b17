// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colors.h"
#include "Gauge.h"
#include "PanelFixture.h"
#include "SpeedButton.h"
#include "io.h"

#include <gtest/gtest.h>

namespace {

// Clicks SpeedButton6 (power) and SpeedButton5 (mute) and checks the bytes that reach the control
// port. Power writes a fixed byte, 0x3A for on and 0x3B for off, whatever the register holds. Mute
// reads the register, takes 8 off or adds 8 according to its own state, and writes the result. The
// button's tag holds that state, and its caption colour follows it.
class PowerMute : public PanelTest {
protected:
    std::vector<int> controlWrites() const { return valuesWrittenTo(io::ControlPort); }
};

TEST_F(PowerMute, PowerTogglesTheReceiverAndTheGaugeBackground) {
    click(form->SpeedButton6);
    EXPECT_EQ(form->SpeedButton6->tag(), 1);
    EXPECT_EQ(form->SpeedButton6->fontColor(), tk::clRed());
    EXPECT_EQ(form->Gauge1->backColor(), tk::clLime());
    click(form->SpeedButton6);
    EXPECT_EQ(form->SpeedButton6->tag(), 0);
    EXPECT_EQ(form->SpeedButton6->fontColor(), tk::clWindowText());
    EXPECT_EQ(form->Gauge1->backColor(), tk::clWindow());
    click(form->SpeedButton6);
    EXPECT_EQ(controlWrites(), (std::vector<int>{0x3A, 0x3B, 0x3A}));
    // controlWrites() keeps one port only, so the total shows that nothing was written to another
    // port.
    EXPECT_EQ(port.writes().size(), 3u);
}

enum Press { Power, Mute };

struct MuteCase {
    const char* name;
    std::vector<Press> presses;
    std::vector<int> written;
};

class MuteSequence : public PowerMute, public ::testing::WithParamInterface<MuteCase> {};

// The cases rely on the port reading back the byte last written. In MutedThenPower, 0x3A - 8 gives
// 0x32, then power off overwrites it with 0x3B. Mute's tag is still 1, so its next click adds 8
// and gives 0x43.
TEST_P(MuteSequence, MuteWorksByArithmeticOnTheByteReadBack) {
    for (Press press : GetParam().presses)
        click(press == Power ? form->SpeedButton6 : form->SpeedButton5);
    EXPECT_EQ(controlWrites(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    PowerMute, MuteSequence,
    ::testing::Values(
        MuteCase{"OnMuteUnmute", {Power, Mute, Mute}, {0x3A, 0x32, 0x3A}},
        MuteCase{"OffMuteUnmute", {Power, Power, Mute, Mute}, {0x3A, 0x3B, 0x33, 0x3B}},
        MuteCase{"MutedThenPower", {Power, Mute, Power, Mute}, {0x3A, 0x32, 0x3B, 0x43}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerMute, MuteReadsTheControlRegisterBeforeEachWrite) {
    port.setReading(io::ControlPort, 5);
    click(form->SpeedButton5);
    // The sum wraps to a byte: 5 - 8 = -3 goes out as 253, and below 0xFC + 8 = 0x104 goes out as
    // 0x04.
    EXPECT_EQ(port.ops, (std::vector<PortOp>{ReadOp(890, 5), Wrote(890, 253)}));
    EXPECT_EQ(form->SpeedButton5->tag(), 1);
    EXPECT_EQ(form->SpeedButton5->fontColor(), tk::clRed());
    forgetTraffic();
    port.setReading(io::ControlPort, 0xFC);
    click(form->SpeedButton5);
    EXPECT_EQ(port.ops, (std::vector<PortOp>{ReadOp(890, 0xFC), Wrote(890, 0x04)}));
    EXPECT_EQ(form->SpeedButton5->tag(), 0);
    EXPECT_EQ(form->SpeedButton5->fontColor(), tk::clWindowText());
}

// Power does not touch mute's tag, so the click after power off releases the mute instead of
// setting it.
TEST_F(PowerMute, AMutedReceiverPoweredOffKeepsTheRedMuteCaption) {
    click(form->SpeedButton6);
    click(form->SpeedButton5);
    click(form->SpeedButton6);
    EXPECT_EQ(form->SpeedButton5->fontColor(), tk::clRed());
    EXPECT_EQ(form->SpeedButton5->tag(), 1);
    click(form->SpeedButton5);
    EXPECT_EQ(form->SpeedButton5->fontColor(), tk::clWindowText());
}

} // namespace
