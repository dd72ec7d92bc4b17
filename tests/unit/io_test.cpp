// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingPort.h"
#include "io.h"

#include <gtest/gtest.h>

namespace {

// Checks what reaches the port from io::OutPort and io::InPort, with ScopedRecordingPort standing
// in for the hardware and logging operations in order. Port numbers are cut to 16 bits and values
// to 8, and nothing is merged or cached on the way.
struct PortNumberCase {
    int given;
    int reached;
};

class PortNumber : public ::testing::TestWithParam<PortNumberCase> {};

TEST_P(PortNumber, OnlyTheLow16BitsSelectThePort) {
    ScopedRecordingPort port;
    port.setReading(GetParam().reached, 9);
    io::OutPort(GetParam().given, 5);
    EXPECT_EQ(io::InPort(GetParam().given), 9);
    EXPECT_EQ(port.ops,
              (std::vector<PortOp>{Wrote(GetParam().reached, 5), ReadOp(GetParam().reached, 9)}));
}

// Adding or taking away 65536 leaves the low 16 bits alone, so 66424 and -64648 both reach 888,
// and -1 has all 16 bits set, which is 65535.
INSTANTIATE_TEST_SUITE_P(Io, PortNumber,
                         ::testing::Values(PortNumberCase{888, 888},
                                           PortNumberCase{888 + 65536, 888},
                                           PortNumberCase{888 - 65536, 888},
                                           PortNumberCase{65535, 65535},
                                           PortNumberCase{-1, 65535}));

TEST(Io, OnlyTheLow8BitsOfAValueAreSent) {
    ScopedRecordingPort port;
    io::OutPort(io::DataPort, 256 + 58);
    // In the low 8 bits -3 becomes 256 - 3 = 253, just as 314 above becomes 58.
    io::OutPort(io::DataPort, -3);
    EXPECT_EQ(port.writes(),
              (std::vector<PortOp>{Wrote(io::DataPort, 58), Wrote(io::DataPort, 253)}));
}

TEST(Io, RepeatsAreSentEveryTime) {
    ScopedRecordingPort port;
    io::OutPort(io::DataPort, 7);
    io::OutPort(io::DataPort, 7);
    io::InPort(io::StatusPort);
    io::InPort(io::StatusPort);
    EXPECT_EQ(port.ops.size(), 4u);
    EXPECT_EQ(port.writes(), (std::vector<PortOp>{Wrote(888, 7), Wrote(888, 7)}));
}

TEST(Io, RegisterMapMatchesTheFirstParallelPort) {
    EXPECT_EQ(io::DataPort, 0x378);
    EXPECT_EQ(io::StatusPort, 0x379);
    EXPECT_EQ(io::ControlPort, 0x37A);
    // Both power bytes keep bit 3 set, which mute clears by subtracting MuteStep.
    EXPECT_EQ(io::PowerOn & io::MuteStep, io::MuteStep);
    EXPECT_EQ(io::PowerOff & io::MuteStep, io::MuteStep);
    // The power bytes differ in bit 0 alone, so going from one to the other leaves the remaining
    // control lines as they were.
    EXPECT_EQ(io::PowerOn ^ io::PowerOff, 1);
}

} // namespace
