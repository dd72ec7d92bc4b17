// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeSystemCalls.h"
#include "ParportDevice.h"
#include "PortAccess.h"
#include "PortServer.h"
#include "RecordingPort.h"
#include "SimulatedReceiver.h"
#include "io.h"

#include <atomic>
#include <bitset>
#include <chrono>
#include <csignal>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Turns the permission map into an ascending list of port numbers, so that a failed comparison
// prints the few ports held instead of 65536 bits.
std::vector<int> held(const std::bitset<65536>& permitted) {
    std::vector<int> ports;
    for (std::size_t port = 0; port < permitted.size(); ++port)
        if (permitted[port])
            ports.push_back(static_cast<int>(port));
    return ports;
}

// The port server inherits the permission over the whole I/O space; the window's process gives
// it up, asks for the receiver's three registers alone, and only then gives up its capabilities.
TEST(PortAccess, DirectAccessLeavesTheWindowTheReceiversRegistersAndTheServerTheRest) {
    // The order of the calls is the point here. The permission over the whole space is taken
    // before the fork, since the child inherits what its parent holds at that moment, and is
    // dropped in the parent afterwards. The three registers must be asked for before the
    // capabilities go, because ioperm needs one to grant a port.
    FakeSystemCalls calls;
    calls.iopermResult = 0;
    const io::PortAccess access = io::OpenPortAccess(calls);
    EXPECT_EQ(access.way, io::PortWay::Direct);
    EXPECT_THAT(calls.calls,
                ElementsAre("ioperm 0 65536 on", "socketpair", "fork", "close server's end",
                            "ioperm 0 65536 off", "ioperm 888 3 on", "drop capabilities"));
    // Looks at the permissions as they stood at the fork, not as they are now; by this point the
    // window's own have shrunk to three.
    EXPECT_TRUE(calls.permittedAtFork.all());
    // The call asks for 3 ports from 888, which makes 888, 889 and 890.
    EXPECT_THAT(held(calls.permitted), ElementsAre(888, 889, 890));
    EXPECT_TRUE(access.refusals.empty());
    EXPECT_EQ(io::RefusalNotice(access, {"/opt/dorvikel"}), "");
}

// The panel's traffic, on 888 to 890 alone, never waits for the server; a read of any other
// port is the server's, as any write there is (which it refuses).
TEST(PortAccess, TheReceiversRegistersAreTheWindowsOwnAndEveryOtherPortTheServers) {
    FakeSystemCalls calls;
    calls.iopermResult = 0;
    const io::PortAccess access = io::OpenPortAccess(calls);
    ASSERT_EQ(access.way, io::PortWay::Direct);
    const io::ScopedPortBackend use(*access.backend);
    calls.instructions.setReading(io::StatusPort, 0xD8);
    io::OutPort(io::DataPort, 58);
    io::OutPort(io::ControlPort, io::PowerOn);
    // Reads the control register back and writes it less the mute step: 0x3A - 8 = 0x32. The
    // recorded operations below therefore show a read between the two writes.
    io::OutPort(io::ControlPort, io::InPort(io::ControlPort) - io::MuteStep);
    EXPECT_EQ(io::InPort(io::StatusPort), 0xD8);
    // 888 + 65536 wraps to port 888 in 16 bits, so this returns the 58 written above and is
    // recorded as a read of 888, without going to the server.
    EXPECT_EQ(io::InPort(io::DataPort + 65536), 58);
    EXPECT_THAT(calls.instructions.ops,
                ElementsAre(Wrote(888, 58), Wrote(890, 0x3A), ReadOp(890, 0x3A), Wrote(890, 0x32),
                            ReadOp(889, 0xD8), ReadOp(888, 58)));
    EXPECT_TRUE(calls.requestsToServer().empty());

    // The reply is made ready before the read that needs it, as the call waits for an answer.
    calls.replyFromServer({io::PortReply::Done, 0x1C});
    EXPECT_EQ(io::InPort(0x64), 0x1C);
    calls.replyFromServer({io::PortReply::Refused, 0});
    // 891 is the first port past the window's three, so even this near neighbour goes to the
    // server. Its refusal comes back to the caller as an exception and is not dropped silently.
    EXPECT_THROW(io::OutPort(891, 1), io::PortError);
    std::vector<std::pair<int, int>> requests;
    for (const io::PortRequest& request : calls.requestsToServer())
        requests.emplace_back(request.operation, request.port);
    EXPECT_THAT(requests, ElementsAre(std::pair{io::PortRequest::Read, 0x64},
                                      std::pair{io::PortRequest::Write, 891}));
    // Still the six operations from above: neither request ran a port instruction in the window's
    // own process.
    EXPECT_EQ(calls.instructions.ops.size(), 6U);
}

// The server writes nothing, so a window refused its own registers has no direct way: the
// server ends, nothing is left held, and the device is tried next with the system's reason.
TEST(PortAccess, AWindowRefusedTheReceiversRegistersEndsTheServerAndTriesTheDevice) {
    FakeSystemCalls calls;
    calls.iopermResult = 0;
    // The results are keyed by the first port of the range, so the request for the whole space,
    // which starts at 0, still succeeds and only the later one from 888 fails.
    calls.iopermResultFrom[888] = -ENOMEM;
    const io::PortAccess access = io::OpenPortAccess(calls);
    EXPECT_EQ(access.way, io::PortWay::Simulated);
    // The window's end of the socket is closed before waitpid, so the wait is not for a server
    // that still has a live connection. The capabilities are dropped after that and before the
    // device is opened.
    EXPECT_THAT(calls.calls,
                ElementsAre("ioperm 0 65536 on", "socketpair", "fork", "close server's end",
                            "ioperm 0 65536 off", "ioperm 888 3 on", "close window's end",
                            "waitpid 4242", "drop capabilities", "open /dev/parport0"));
    EXPECT_THAT(held(calls.permitted), ::testing::IsEmpty());
    EXPECT_THAT(access.refusals,
                ElementsAre(HasSubstr("Direct port access was refused (ioperm: Cannot allocate "
                                      "memory)"),
                            HasSubstr("/dev/parport0 could not be opened")));
}

TEST(PortAccess, TheParallelPortDeviceIsClaimedWithItsDataLinesDriving) {
    FakeSystemCalls calls;
    calls.iopermResult = -EPERM;
    calls.openResult = FakeSystemCalls::DeviceFd;
    const io::PortAccess access = io::OpenPortAccess(calls);
    EXPECT_EQ(access.way, io::PortWay::Parport);
    // A refused ioperm ends the direct way at once, with no socket or fork. PPDATADIR 0 selects
    // the forward direction, in which the port drives its data lines.
    EXPECT_THAT(calls.calls, ElementsAre("ioperm 0 65536 on", "drop capabilities",
                                         "open /dev/parport0", "PPCLAIM", "PPDATADIR 0"));
    EXPECT_THAT(access.refusals, ElementsAre(HasSubstr("Operation not permitted")));
    // The refusal of direct access stays on record, but there is no notice for the user, because a
    // way to the real port was found.
    EXPECT_EQ(io::RefusalNotice(access, {"/opt/dorvikel"}), "");
    EXPECT_EQ(io::DescribeWay(access.way), "/dev/parport0");
}

// What the command line asks for decides which ways are tried at all, with every way open; a
// device only once every capability is gone.
struct ChoiceCase {
    io::PortChoice request;
    io::PortWay way;
    // The exact system calls expected, in order, so a way tried needlessly fails the case as
    // surely as one left out.
    std::vector<std::string> calls;
};

class ChosenAccess : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChosenAccess, TriesOnlyTheWaysAskedFor) {
    FakeSystemCalls calls;
    // Both real ways would succeed here, so a way that is not tried was left out by the request
    // and not by a refusal.
    calls.iopermResult = 0;
    calls.openResult = FakeSystemCalls::DeviceFd;
    const io::PortAccess access = io::OpenChosenAccess(calls, GetParam().request);
    EXPECT_EQ(access.way, GetParam().way);
    EXPECT_EQ(calls.calls, GetParam().calls);
    EXPECT_TRUE(access.refusals.empty());
}

// The empty request takes direct access and stops there without touching the device. Asking for
// the device skips ioperm but still drops the capabilities first. Asking for the simulated
// receiver makes no system call at all.
INSTANTIATE_TEST_SUITE_P(
    PortAccess, ChosenAccess,
    ::testing::Values(ChoiceCase{{},
                                 io::PortWay::Direct,
                                 {"ioperm 0 65536 on", "socketpair", "fork", "close server's end",
                                  "ioperm 0 65536 off", "ioperm 888 3 on", "drop capabilities"}},
                      ChoiceCase{
                          {io::PortWay::Parport, "/dev/parport1"},
                          io::PortWay::Parport,
                          {"drop capabilities", "open /dev/parport1", "PPCLAIM", "PPDATADIR 0"}},
                      ChoiceCase{{io::PortWay::Simulated}, io::PortWay::Simulated, {}}));

// A path the user names is opened without any capability (with cap_sys_rawio, /dev/port would
// open); where the capabilities cannot be given up, no device is opened at all.
TEST(PortAccess, ADeviceIsNeverOpenedWhileACapabilityIsHeld) {
    FakeSystemCalls calls;
    calls.openResult = FakeSystemCalls::DeviceFd;
    // Opening would succeed, so only the failed drop can keep the device closed.
    calls.dropResult = -EPERM;
    // Covers a path named by the user as well as the default search, which also comes to a device
    // once direct access is refused.
    for (const io::PortChoice& choice :
         {io::PortChoice{io::PortWay::Parport, "/dev/port"}, io::PortChoice{}}) {
        calls.calls.clear();
        try {
            io::OpenChosenAccess(calls, choice);
            // Records the failure without leaving the test, so that the other choice is still
            // tried.
            ADD_FAILURE() << choice.devicePath << " was tried with the capabilities held";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Could not drop capabilities: Operation not permitted");
        }
        // Matches any call whose text contains open, whatever the path, so an attempt on another
        // device would be caught too.
        EXPECT_THAT(calls.calls, ::testing::Not(::testing::Contains(HasSubstr("open"))));
    }
}

// The error numbers are kept positive, as strerror wants them, and negated when handed to the
// fake, which returns failures as negative values.
struct RefusalCase {
    int ioperm;
    int open;
};

class RefusedAccess : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedAccess, FallsBackToTheSimulatedReceiverAndSaysWhyAndHowToGrantAccess) {
    FakeSystemCalls calls;
    calls.iopermResult = -GetParam().ioperm;
    calls.openResult = -GetParam().open;
    const io::PortAccess access = io::OpenPortAccess(calls);
    EXPECT_EQ(access.way, io::PortWay::Simulated);
    EXPECT_EQ(io::DescribeWay(access.way), "simulated receiver");
    // The second value says whether the program is one to give the capability to directly. With
    // true the setcap command names the program itself; with false, as in the next test, it names
    // a copy.
    const std::string notice = io::RefusalNotice(access, {"/opt/dorvikel", true});
    EXPECT_THAT(notice, HasSubstr("simulated receiver"));
    EXPECT_THAT(notice, HasSubstr(std::string("ioperm: ") + std::strerror(GetParam().ioperm)));
    EXPECT_THAT(notice, HasSubstr(std::string("open: ") + std::strerror(GetParam().open)));
    // The newline at the end makes sure that the command stops after the program's path.
    EXPECT_THAT(notice, HasSubstr("sudo setcap cap_sys_rawio+ep /opt/dorvikel\n"));
    EXPECT_THAT(notice, HasSubstr("group that owns /dev/parport0"));
}

// A program a user could change (a build of one's own) is never the one to give the capability
// to: the notice proposes a copy that root alone can change, and the capability on that.
TEST(PortAccess, TheNoticeProposesARootOwnedCopyOfAProgramOthersCanChange) {
    FakeSystemCalls calls;
    calls.iopermResult = -EPERM;
    const io::PortAccess access = io::OpenPortAccess(calls);
    const std::string notice = io::RefusalNotice(access, {"/home/ham/build/dorvikel", false});
    EXPECT_THAT(notice, HasSubstr("a copy of the program that only root can change, and start "
                                  "that copy (the program refuses it from a file or a folder "
                                  "that other users can change):\n"
                                  "    sudo install -o root -g root -m 0755 "
                                  "/home/ham/build/dorvikel /usr/local/bin/dorvikel\n"
                                  "    sudo setcap cap_sys_rawio+ep /usr/local/bin/dorvikel\n"
                                  "or add your user to the group that owns /dev/parport0"));
    // The long text above shows that the right command is present; this shows that the command for
    // the user's own build is absent.
    EXPECT_THAT(notice, ::testing::Not(HasSubstr("setcap cap_sys_rawio+ep /home")));
}

INSTANTIATE_TEST_SUITE_P(PortAccess, RefusedAccess,
                         ::testing::Values(RefusalCase{ENOSYS, ENOENT}, RefusalCase{EPERM, EACCES},
                                           RefusalCase{EPERM, ENXIO}, RefusalCase{EPERM, EBUSY},
                                           RefusalCase{ENOSYS, ENODEV}));

TEST(PortAccess, ADeviceThatCannotBeClaimedIsClosedAgain) {
    FakeSystemCalls calls;
    calls.openResult = FakeSystemCalls::DeviceFd;
    calls.ioctlResults["PPCLAIM"] = -ENXIO;
    const io::PortAccess access = io::OpenPortAccess(calls);
    EXPECT_EQ(access.way, io::PortWay::Simulated);
    // No PPRELEASE appears, since nothing was claimed; closing descriptor 7, the one the fake
    // hands out, is all there is to undo.
    EXPECT_THAT(calls.calls, ElementsAre("ioperm 0 65536 on", "drop capabilities",
                                         "open /dev/parport0", "PPCLAIM", "close 7"));
    EXPECT_THAT(io::RefusalNotice(access, {"x"}), HasSubstr("PPCLAIM: No such device or address"));
}

// The kernel puts a claim of a port that another program holds to sleep until it is free;
// the program must not hang before its window opens, but tell the user and go on.
class ClaimOfAHeldDevice : public ::testing::Test {
protected:
    // Installs a handler that counts SIGALRM and remembers the one it replaces. The tests can then
    // tell whether the bounded wait restored the handler it found and whether one of its own
    // alarms strayed into it.
    ClaimOfAHeldDevice() {
        calls.openResult = FakeSystemCalls::DeviceFd;
        struct sigaction counting = {};
        // A signal handler is a plain function pointer, so the lambda can capture nothing and the
        // counter has to be static.
        counting.sa_handler = [](int) { ++alarms; };
        sigemptyset(&counting.sa_mask);
        sigaction(SIGALRM, &counting, &previous);
        // The static counter outlives each test's fixture object, so it is set back to zero here.
        alarms = 0;
    }
    ~ClaimOfAHeldDevice() override { sigaction(SIGALRM, &previous, nullptr); }

    // The program's own handling of SIGALRM is back, and no timer signal is left to come.
    void expectTheSignalLeftAsItWas() {
        // Longer than the 50 ms waits used below, so a timer of theirs left running would go off
        // while this sleeps and be counted.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(alarms, 0);
        // raise returns only after the handler has run, provided the signal is not blocked. A
        // count of exactly 1 therefore shows that the fixture's handler is in place again and that
        // the signal gets through.
        raise(SIGALRM);
        EXPECT_EQ(alarms, 1);
    }

    static inline std::atomic<int> alarms{0};
    struct sigaction previous = {};
    FakeSystemCalls calls;
};

TEST_F(ClaimOfAHeldDevice, GivesUpAfterTheWaitAndSaysAnotherProgramHoldsIt) {
    calls.otherProgramHoldsFor = FakeSystemCalls::HeldForever;
    // Both entry points must keep to the bound. Default arguments are not part of a function
    // pointer's type, which is why the path and the wait are spelled out in the call.
    for (auto open : {io::OpenPortAccess, io::OpenDeviceAccess}) {
        calls.calls.clear();
        const io::PortAccess access = open(calls, "/dev/parport1", std::chrono::milliseconds(50));
        EXPECT_EQ(access.way, io::PortWay::Simulated);
        // Only a subset is checked, because the two functions make different calls on the way to
        // the claim. The close matters even though the claim was given up.
        EXPECT_THAT(calls.calls, ::testing::IsSupersetOf({"PPCLAIM", "close 7"}));
        const std::string notice = io::RefusalNotice(access, {"x"}, "/dev/parport1");
        EXPECT_THAT(notice, HasSubstr("/dev/parport1 is in use by another program: it was still "
                                      "claimed after 50 ms. Another DORVIKEL may be running"));
    }
    expectTheSignalLeftAsItWas();
}

// A launcher may start the program with SIGALRM blocked; the bound holds all the same, and the
// mask comes back as it was.
TEST_F(ClaimOfAHeldDevice, GivesUpAfterTheWaitWhenTheProgramInheritedTheSignalBlocked) {
    calls.otherProgramHoldsFor = FakeSystemCalls::HeldForever;
    sigset_t alarm;
    sigset_t before;
    sigset_t after;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    // Keeps the mask from before the block, so that it can be restored whatever the open did to
    // it.
    pthread_sigmask(SIG_BLOCK, &alarm, &before);
    const io::PortAccess access =
        io::OpenDeviceAccess(calls, "/dev/parport1", std::chrono::milliseconds(50));
    // Does two things at once: restores the test's mask and hands back, in after, the one that the
    // open left. This must come before the final check, because a raised signal that is still
    // blocked would stay pending and the count would remain 0.
    pthread_sigmask(SIG_SETMASK, &before, &after);
    EXPECT_EQ(access.way, io::PortWay::Simulated);
    EXPECT_TRUE(sigismember(&after, SIGALRM)) << "the inherited mask was not put back";
    expectTheSignalLeftAsItWas();
}

TEST_F(ClaimOfAHeldDevice, IsClaimedWhenTheOtherProgramLetsGoWithinTheWait) {
    // The holder lets go after 20 ms, within the normal wait, so the claim sleeps for a while and
    // then succeeds. The timer that bounded it must be gone afterwards just as when it runs out.
    calls.otherProgramHoldsFor = std::chrono::milliseconds(20);
    const io::PortAccess access = io::OpenPortAccess(calls, io::ParportPath, io::ClaimWait);
    EXPECT_EQ(access.way, io::PortWay::Parport);
    expectTheSignalLeftAsItWas();
}

TEST(PortAccess, ADeviceThatWillNotDriveItsDataLinesIsReleasedAndClosed) {
    FakeSystemCalls calls;
    calls.openResult = FakeSystemCalls::DeviceFd;
    calls.ioctlResults["PPDATADIR"] = -EINVAL;
    const io::PortAccess access = io::OpenPortAccess(calls);
    EXPECT_EQ(access.way, io::PortWay::Simulated);
    // Here the claim had succeeded before the data direction failed, so it is released before the
    // close, unlike when PPCLAIM itself is refused.
    EXPECT_THAT(calls.calls,
                ElementsAre("ioperm 0 65536 on", "drop capabilities", "open /dev/parport0",
                            "PPCLAIM", "PPDATADIR 0", "PPRELEASE", "close 7"));
}

class ParportTraffic : public ::testing::Test {
protected:
    ParportTraffic() {
        calls.iopermResult = -EPERM;
        calls.openResult = FakeSystemCalls::DeviceFd;
        access = io::OpenPortAccess(calls);
        useDevice.emplace(*access.backend);
        // Forgets the calls made while opening, so that the tests see only the traffic they cause.
        calls.calls.clear();
    }

    // Members are destroyed in reverse order: the scoped use first, then the access with its
    // backend, and last the fake, which the backend still calls to release and close the device.
    FakeSystemCalls calls;
    io::PortAccess access;
    std::optional<io::ScopedPortBackend> useDevice;
};

TEST_F(ParportTraffic, RegistersMapToTheDeviceAndControlBytesLoseTheKernelsBits) {
    calls.status = 0x5F;
    io::OutPort(io::DataPort, 58);
    // PowerOn is 0x3A, but only its low four bits are control lines the device takes: 0x3A & 0x0F
    // = 0x0A, the 10 in the PPWCONTROL below. Reading back gives 0x0A as well.
    io::OutPort(io::ControlPort, io::PowerOn);
    EXPECT_EQ(io::InPort(io::StatusPort), 0x5F);
    EXPECT_EQ(io::InPort(io::ControlPort), 0x0A);
    EXPECT_EQ(io::InPort(io::DataPort + 65536), 58);
    EXPECT_THAT(calls.calls,
                ElementsAre("PPWDATA 58", "PPWCONTROL 10", "PPRSTATUS", "PPRCONTROL", "PPRDATA"));
}

TEST_F(ParportTraffic, MuteArithmeticStillWorksOnTheLowFourBits) {
    io::OutPort(io::ControlPort, io::PowerOn);
    // The bit that muting takes away lies within the four bits kept: 0x0A - 8 = 0x02, and adding 8
    // again gives 0x0A. The missing upper bits do not disturb the sum.
    io::OutPort(io::ControlPort, io::InPort(io::ControlPort) - io::MuteStep);
    EXPECT_EQ(calls.control, 0x02);
    io::OutPort(io::ControlPort, io::InPort(io::ControlPort) + io::MuteStep);
    EXPECT_EQ(calls.control, 0x0A);
}

TEST_F(ParportTraffic, OtherPortsRaiseAnErrorThatNamesThePortAndWhy) {
    try {
        io::InPort(0x3BC);
        FAIL() << "reading port 956 through the device should fail";
    } catch (const io::PortError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Port 956 cannot be read through /dev/parport0"));
        EXPECT_THAT(e.what(), HasSubstr("888, 889 and 890"));
    }
    // The status register can be read through the device but not written, so being one of the
    // three ports is not enough for a write.
    EXPECT_THROW(io::OutPort(io::StatusPort, 1), io::PortError);
    // Both attempts are turned down before any call reaches the device.
    EXPECT_TRUE(calls.calls.empty());
}

TEST_F(ParportTraffic, AFailingDeviceRaisesTheSystemsReason) {
    // The port is a served one, so the error comes from the device itself and has to carry the
    // failed request's name and the system's text.
    calls.ioctlResults["PPRDATA"] = -ENODEV;
    try {
        io::InPort(io::DataPort);
        FAIL() << "a failing ioctl should raise";
    } catch (const io::PortError& e) {
        EXPECT_THAT(e.what(), HasSubstr("PPRDATA: No such device"));
    }
}

TEST_F(ParportTraffic, TheDeviceIsReleasedAndClosedAtTheEnd) {
    // The use of the backend ends before the backend is destroyed, the same order in which the
    // fixture's members would go. Destroying the backend is what releases the claim and then
    // closes the descriptor.
    useDevice.reset();
    access.backend.reset();
    EXPECT_THAT(calls.calls, ElementsAre("PPRELEASE", "close 7"));
}

} // namespace
