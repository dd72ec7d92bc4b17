// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The receiver's control lines kept between runs of the device way: saved on each control write,
// given back right after the next claim, and never in the way of the port when the file is
// missing, malformed or cannot be written.
#include "ControlMemory.h"
#include "FakeSystemCalls.h"
#include "KeptWrites.h"
#include "PortAccess.h"
#include "Remarks.h"
#include "io.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

std::vector<std::string>& said() {
    static std::vector<std::string> remarks;
    return remarks;
}

void record(const std::string& text) {
    said().push_back(text);
}

constexpr const char* Kept = "/home/ann/.local/state/dorvikel/dev-parport0.control";

class KeptControl : public ::testing::Test {
protected:
    KeptControl() {
        said().clear();
        calls.openResult = FakeSystemCalls::DeviceFd;
        calls.variables["HOME"] = "/home/ann";
        calls.files["/home/ann/.profile"] = "";
    }

    // A start through the device way, as --device starts it; the kernel's claim sets 0x0C.
    io::PortAccess start(const std::string& device = io::ParportPath) {
        calls.control = 0x0C;
        calls.calls.clear();
        return io::OpenChosenAccess(calls, {io::PortWay::Parport, device});
    }

    std::vector<std::string> controlWrites() const {
        std::vector<std::string> writes;
        for (const std::string& call : calls.calls)
            if (call.rfind("PPWCONTROL", 0) == 0)
                writes.push_back(call);
        return writes;
    }

    FakeSystemCalls calls;
    io::ScopedRemarker remarks{&record};
};

// Switched off through the device, then a new start: the receiver stays off and unmuted
// (0x0B), written right after the claim, before anything else reaches the port.
TEST_F(KeptControl, ANewStartGivesBackTheLinesLastSent) {
    start().backend->write(io::ControlPort, io::PowerOff);
    ASSERT_EQ(calls.files[Kept], "0x0B\n");

    const io::PortAccess again = start();
    EXPECT_EQ(again.way, io::PortWay::Parport);
    EXPECT_THAT(calls.calls, ElementsAre("drop capabilities", "open /dev/parport0", "PPCLAIM",
                                         "PPDATADIR 0", "PPWCONTROL 11"));
    EXPECT_EQ(calls.control, 0x0B);
    EXPECT_THAT(said(), IsEmpty());
}

// Power, MUTE and the sleep timer all write 890: each write is kept as it reaches the port,
// the file replaced whole; the data register keeps nothing.
TEST_F(KeptControl, EachControlWriteIsKeptAtomicallyAfterItReachesThePort) {
    const io::PortAccess access = start();
    calls.calls.clear();
    access.backend->write(io::DataPort, 58);
    EXPECT_THAT(calls.calls, ElementsAre("PPWDATA 58"));

    calls.calls.clear();
    access.backend->write(io::ControlPort, io::PowerOn);
    io::SettleKeptWrites();
    EXPECT_THAT(calls.calls,
                ElementsAre("PPWCONTROL 10", "mkdir /home/ann/.local/state/dorvikel",
                            "mkdir /home/ann/.local/state", "mkdir /home/ann/.local",
                            "mkdir /home/ann/.local/state", "mkdir /home/ann/.local/state/dorvikel",
                            std::string("replace ") + Kept + " 0x0A\n"));
    EXPECT_EQ(calls.files[Kept], "0x0A\n");

    access.backend->write(io::ControlPort, access.backend->read(io::ControlPort) - io::MuteStep);
    io::SettleKeptWrites();
    EXPECT_EQ(calls.files[Kept], "0x02\n");
    access.backend->write(io::ControlPort, io::PowerOff);
    io::SettleKeptWrites();
    EXPECT_EQ(calls.files[Kept], "0x0B\n");
    EXPECT_THAT(said(), IsEmpty());
}

// Where the file goes: XDG_STATE_HOME when absolute, else HOME's .local/state; per device.
struct PlaceCase {
    const char* name;
    const char* stateHome;
    const char* home;
    const char* device;
    const char* file;
};

class KeptControlPlace : public KeptControl, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(KeptControlPlace, FollowsTheEnvironmentAndTheDevice) {
    calls.variables.clear();
    if (*GetParam().stateHome != '\0')
        calls.variables["XDG_STATE_HOME"] = GetParam().stateHome;
    if (*GetParam().home != '\0')
        calls.variables["HOME"] = GetParam().home;
    start(GetParam().device).backend->write(io::ControlPort, io::PowerOff);
    EXPECT_EQ(calls.files[GetParam().file], "0x0B\n");
    EXPECT_THAT(said(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptControlPlace,
    ::testing::Values(PlaceCase{"StateHome", "/var/state", "/home/ann", "/dev/parport0",
                                "/var/state/dorvikel/dev-parport0.control"},
                      PlaceCase{"RelativeStateHome", "state", "/home/ann", "/dev/parport0", Kept},
                      PlaceCase{"AnotherDevice", "", "/home/ann", "/dev/parport1",
                                "/home/ann/.local/state/dorvikel/dev-parport1.control"},
                      PlaceCase{
                          "DeviceInAFolder", "", "/home/ann", "/dev/parport/by-name-0",
                          "/home/ann/.local/state/dorvikel/dev-parport-by%2Dname%2D0.control"}),
    [](const auto& info) { return std::string(info.param.name); });

// The kernel's byte stays, and only a file that is there and wrong is said.
struct NothingKeptCase {
    const char* name;
    std::optional<std::string> contents; // of the kept file; nothing: no file at all
    int readResult;
    std::vector<std::string> saying; // what the one remark holds; empty: no remark
};

class NothingKept : public KeptControl, public ::testing::WithParamInterface<NothingKeptCase> {};

TEST_P(NothingKept, LeavesTheKernelsByteAndNeverHalfUsesAFile) {
    if (GetParam().contents)
        calls.files[Kept] = *GetParam().contents;
    if (GetParam().readResult != 0)
        calls.fileResults["read"] = GetParam().readResult;
    const io::PortAccess access = start();
    EXPECT_EQ(access.way, io::PortWay::Parport);
    EXPECT_THAT(controlWrites(), IsEmpty());
    EXPECT_EQ(calls.control, 0x0C);
    if (GetParam().saying.empty()) {
        EXPECT_THAT(said(), IsEmpty());
        return;
    }
    ASSERT_EQ(said().size(), 1U);
    for (const std::string& part : GetParam().saying)
        EXPECT_THAT(said().front(), HasSubstr(part));
}

const std::vector<std::string> Malformed{Kept, "line 1", "ignored"};
const std::vector<std::string> MalformedTuning{Kept, "line 2", "ignored"};

INSTANTIATE_TEST_SUITE_P(
    Cases, NothingKept,
    ::testing::Values(
        NothingKeptCase{"FirstStart", std::nullopt, 0, {}},
        NothingKeptCase{"Empty", "", 0, Malformed},
        NothingKeptCase{"NoLineEnd", "0x0B", 0, Malformed},
        NothingKeptCase{"TwoLines", "0x0B\n0x0A\n", 0, MalformedTuning},
        NothingKeptCase{"TuningNotEnded", "0x0B\ndata 0xC5", 0, MalformedTuning},
        NothingKeptCase{"TuningInLowerCase", "0x0B\ndata 0xc5\n", 0, MalformedTuning},
        NothingKeptCase{"OtherWord", "0x0B\ndata 0xC5 upside down\n", 0, MalformedTuning},
        NothingKeptCase{"ThreeLines", "0x0B\ndata 0xC5\n\n", 0, {Kept, "line 3", "ignored"}},
        NothingKeptCase{"TuningWithBadLines", "0x3B\ndata 0xC5\n", 0, Malformed},
        NothingKeptCase{"BitsNoLineCarries", "0x3B\n", 0, Malformed},
        NothingKeptCase{"Decimal", "11\n", 0, Malformed},
        NothingKeptCase{"NotHex", "0x0G\n", 0, Malformed},
        NothingKeptCase{"Unreadable", "0x0B\n", -EACCES, {Kept, "Permission denied"}},
        NothingKeptCase{"TooLong", std::nullopt, -EFBIG, {Kept, "File too large"}}),
    [](const auto& info) { return info.param.name; });

// Once the tuning is kept (a start as left asks for it), each control write keeps the byte last
// sent and the inversion beside the lines, and the next start gives both back to the window;
// only the lines reach the port. A file of the lines alone gives them back without a tuning.
TEST_F(KeptControl, TheTuningIsKeptBesideTheLinesOnceAskedForAndGivenBackWithThem) {
    {
        const io::PortAccess access = start();
        access.backend->write(io::DataPort, 197);
        access.backend->write(io::ControlPort, io::PowerOn);
        io::SettleKeptWrites();
        EXPECT_EQ(calls.files[Kept], "0x0A\n");
        access.backend->keepTuning(true);
        io::SettleKeptWrites();
        EXPECT_EQ(calls.files[Kept], "0x0A\ndata 0xC5 inverted\n");
        access.backend->write(io::DataPort, 94);
        access.backend->write(io::ControlPort, io::PowerOff);
        io::SettleKeptWrites();
        EXPECT_EQ(calls.files[Kept], "0x0B\ndata 0x5E inverted\n");
        access.backend->keepTuning(false);
        io::SettleKeptWrites();
        EXPECT_EQ(calls.files[Kept], "0x0B\ndata 0x5E\n");
    }
    const io::PortAccess again = start();
    EXPECT_EQ(again.backend->asLeft(), (io::ReceiverAsLeft{0x0B, 94, false}));
    EXPECT_THAT(controlWrites(), ElementsAre("PPWCONTROL 11"));
    EXPECT_THAT(calls.calls, Not(Contains(StartsWith("PPWDATA"))));

    calls.files[Kept] = "0x02\n";
    EXPECT_EQ(start().backend->asLeft(), (io::ReceiverAsLeft{0x02, std::nullopt, false}));
    EXPECT_EQ(start(io::ParportPath).backend->asLeft(),
              (io::ReceiverAsLeft{0x02, std::nullopt, false}));
    EXPECT_THAT(said(), IsEmpty());
}

// Asked for before anything was sent or kept, the tuning is not made up: the claim's lines are
// kept alone, and a kept byte is carried on when this run sends none.
TEST_F(KeptControl, ATuningNeverSentIsNotMadeUp) {
    start().backend->keepTuning(true);
    EXPECT_EQ(calls.files[Kept], "0x0C\n");
    calls.files[Kept] = "0x0B\ndata 0x3A\n";
    start().backend->keepTuning(true);
    EXPECT_EQ(calls.files[Kept], "0x0B\ndata 0x3A inverted\n");
    EXPECT_EQ(start().backend->asLeft(), (io::ReceiverAsLeft{0x0B, 0x3A, true}));
}

// The direct way's own file (the inversion the port cannot hold) follows the same rules, and says
// what its fault means there.
TEST_F(KeptControl, TheDirectWaysFileSaysWhatItsFaultMeansThere) {
    constexpr const char* Direct = "/home/ann/.local/state/dorvikel/direct.tuning";
    io::ControlMemory memory = io::ControlMemory::ofDirectWay(calls);
    memory.keep(0xFA, io::ControlMemory::Tuning{0xC5, true});
    io::SettleKeptWrites();
    EXPECT_EQ(calls.files[Direct], "0x0A\ndata 0xC5 inverted\n");
    EXPECT_EQ(memory.recall(),
              (io::ControlMemory::Kept{0x0A, io::ControlMemory::Tuning{0xC5, true}}));

    calls.files[Direct] = "0x0A\ndata 0xC5 twice\n";
    EXPECT_EQ(memory.recall(), std::nullopt);
    calls.fileResults["replace"] = -ENOSPC;
    memory.keep(0x0A, io::ControlMemory::Tuning{0xC5, false});
    io::SettleKeptWrites();
    EXPECT_THAT(said(), ElementsAre(AllOf(StartsWith(std::string(Direct) + ", line 2"),
                                          HasSubstr("\"инв\" starts unchecked")),
                                    AllOf(StartsWith("Whether the tuning byte was inverted"),
                                          HasSubstr("No space left on device"))));
}

TEST_F(KeptControl, AnotherDevicesLinesAreNotGivenBack) {
    calls.files["/home/ann/.local/state/dorvikel/dev-parport1.control"] = "0x0B\n";
    start();
    EXPECT_THAT(controlWrites(), IsEmpty());
}

// A save that fails stops nothing: the byte is on the port, the old file is whole, and it is
// said once however often it fails.
struct FailureCase {
    const char* operation;
    int result;
    const char* reason;
};

class KeptControlFailure : public KeptControl, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(KeptControlFailure, IsSaidOnceAndNeverDisturbsThePort) {
    calls.files[Kept] = "0x0A\n";
    const io::PortAccess access = start();
    calls.fileResults[GetParam().operation] = GetParam().result;
    access.backend->write(io::ControlPort, io::PowerOff);
    EXPECT_EQ(calls.control, 0x0B);
    access.backend->write(io::ControlPort, io::PowerOn);
    EXPECT_EQ(calls.control, 0x0A);
    access.backend->write(io::DataPort, 94);
    EXPECT_EQ(calls.data, 94);

    io::SettleKeptWrites();
    EXPECT_EQ(calls.files[Kept], "0x0A\n");
    ASSERT_EQ(said().size(), 1U);
    EXPECT_THAT(said().front(), AllOf(StartsWith("The receiver's control byte could not be kept"),
                                      HasSubstr(GetParam().reason)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptControlFailure,
    ::testing::Values(FailureCase{"mkdir", -EACCES, "dorvikel: Permission denied"},
                      FailureCase{"replace", -ENOSPC, "No space left on device"}),
    [](const auto& info) { return std::string(info.param.operation); });

TEST_F(KeptControl, WithoutAFolderNamedNothingIsKeptAndThatIsSaidOnce) {
    calls.variables = {{"HOME", "relative/home"}};
    const io::PortAccess access = start();
    access.backend->write(io::ControlPort, io::PowerOff);
    access.backend->write(io::ControlPort, io::PowerOn);
    EXPECT_EQ(calls.control, 0x0A);
    io::SettleKeptWrites();
    EXPECT_THAT(calls.calls, Not(Contains(StartsWith("replace"))));
    EXPECT_THAT(said(), ElementsAre(HasSubstr("neither XDG_STATE_HOME nor HOME")));
}

// The lines are given back before the window has the device: a device that refuses them is
// released, and the simulated receiver says why.
TEST_F(KeptControl, ADeviceThatRefusesTheKeptLinesIsReleasedAndClosed) {
    calls.files[Kept] = "0x0B\n";
    calls.ioctlResults["PPWCONTROL"] = -ENODEV;
    const io::PortAccess access = start();
    EXPECT_EQ(access.way, io::PortWay::Simulated);
    EXPECT_THAT(calls.calls, ElementsAre("drop capabilities", "open /dev/parport0", "PPCLAIM",
                                         "PPDATADIR 0", "PPWCONTROL 11", "PPRELEASE", "close 7"));
    EXPECT_THAT(access.refusals, ElementsAre(HasSubstr("PPWCONTROL")));
}

// No device path can lead the file out of its folder or onto another device's file.
TEST(StateFileName, KeepsEveryDeviceInItsOwnFileInTheFolder) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/dev/parport0", "dev-parport0.control"},
        {"/dev/../etc/passwd", "dev-..-etc-passwd.control"},
        {"../x", "%2E.-x.control"},
        {"/a-b", "a%2Db.control"},
        {"/a/b", "a-b.control"},
        {"/dev/x y\n%", "dev-x%20y%0A%25.control"},
        {"/dev/\xD0\xBF", "dev-%D0%BF.control"},
    };
    for (const auto& [device, name] : cases)
        EXPECT_EQ(io::StateFileName(device), name) << device;
}

} // namespace
