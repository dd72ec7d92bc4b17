// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedReceiver.h"
#include "io.h"

#include <gtest/gtest.h>

namespace {

using io::SimulatedReceiver;

// The data register starts at 0 and the control register at 0x0C. Status is worked out from those
// two, so the test needs no set-up.
TEST(SimulatedReceiver, StartsAsAFreshlyBootedPort) {
    SimulatedReceiver receiver;
    EXPECT_EQ(receiver.read(io::DataPort), 0x00);
    EXPECT_EQ(receiver.read(io::ControlPort), 0x0C);
    // 0x0C leaves bit 0 clear, which the receiver takes as "on"; no station at code 0.
    EXPECT_EQ(receiver.read(io::StatusPort), 0x1F);
}

TEST(SimulatedReceiver, LatchesReadBackWhatWasWritten) {
    SimulatedReceiver receiver;
    receiver.write(io::DataPort, 197);
    // The sum gives 0x32, the same muted control byte that the status cases below use.
    receiver.write(io::ControlPort, io::PowerOn - io::MuteStep);
    EXPECT_EQ(receiver.read(io::DataPort), 197);
    EXPECT_EQ(receiver.read(io::ControlPort), 0x32);
}

// A write to an unknown port is dropped and a read there gives 0xFF. The status port ignores the 0
// too: its reading depends on the data and control registers alone.
TEST(SimulatedReceiver, OtherPortsReadAsAnEmptyBusAndIgnoreWrites) {
    SimulatedReceiver receiver;
    receiver.write(0x3BC, 1);
    receiver.write(io::StatusPort, 0);
    EXPECT_EQ(receiver.read(0x3BC), 0xFF);
    EXPECT_EQ(receiver.read(0), 0xFF);
    EXPECT_EQ(receiver.read(io::StatusPort), 0x1F);
}

struct StatusCase {
    int control;
    int data;
    int status;
};

class SimulatedStatus : public ::testing::TestWithParam<StatusCase> {};

// Both registers are written before the one read, as the status depends on the pair.
TEST_P(SimulatedStatus, ReportsPowerAndACarrierNearAStation) {
    SimulatedReceiver receiver;
    receiver.write(io::ControlPort, GetParam().control);
    receiver.write(io::DataPort, GetParam().data);
    EXPECT_EQ(receiver.read(io::StatusPort), GetParam().status);
}

// Bit 0x40 reports the carrier and bit 0x10 the power. Code 60 is two away from 58 and gives 0x5F,
// while 61 gives 0x1F. Bit 0 set in 0x3B means off, which clears both and leaves 0x0F.
INSTANTIATE_TEST_SUITE_P(SimulatedReceiver, SimulatedStatus,
                         ::testing::Values(StatusCase{0x3A, 58, 0x5F},  // on, on a station
                                           StatusCase{0x3A, 60, 0x5F},  // two codes off
                                           StatusCase{0x3A, 61, 0x1F},  // three codes off
                                           StatusCase{0x3A, 8, 0x5F},   // below "Хит FM"
                                           StatusCase{0x3B, 58, 0x0F},  // off: no carrier
                                           StatusCase{0x32, 204, 0x5F}, // muted still hears
                                           StatusCase{0x3A, 0, 0x1F}));

} // namespace
