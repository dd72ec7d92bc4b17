// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs inside a guest booted under QEMU by scripts/hwtest.sh, on Debian's own kernel with QEMU's
// ISA parallel port at 0x378. It chooses the way to the port exactly as the program does, gives
// up every capability as the program does, then plays the panel's traffic through InPort and
// OutPort and checks what the real kernel and the emulated port answer.
//
//   dorvikel_guest_port_test --gtest_filter='DirectWay.*'   as root, and as a user running a
//                                                           copy with cap_sys_rawio
//   dorvikel_guest_port_test --grant-rawio PATH             gives PATH cap_sys_rawio+ep
//   dorvikel_guest_port_test --gtest_filter='RefusedCopy.*' as that user, from a copy with the
//                                                           capability that it owns, or that
//                                                           lies in a folder it owns
//   dorvikel_guest_port_test --kill-window                  the server ends with the window
//   dorvikel_guest_port_test --read-port PORT               one port instruction, as a
//                                                           program the window started
//   dorvikel_guest_port_test --gtest_filter='Untraceable.*' as that user, with
//                                                           fs.suid_dumpable at 1
//   dorvikel_guest_port_test --open-device PATH             the device way at PATH, opened as
//                                                           the program opens it
//   dorvikel_guest_port_test --gtest_filter='DeviceWay.*'   as a member of lp
//   dorvikel_guest_port_test --gtest_filter='NoAccess.*'    as a user without access
//   dorvikel_guest_port_test --hold-device SECONDS MARKER   claims the device, touches MARKER,
//                                                           holds it, lets go
//   dorvikel_guest_port_test --gtest_filter='HeldDevice.*'  while another process holds it
//                                                           (--block-alarm: with SIGALRM
//                                                           blocked, as a launcher may leave it)
//   dorvikel_guest_port_test --gtest_filter='KeptState.*'   as root, with XDG_STATE_HOME set:
//                                                           starts through the device, each
//                                                           start in a run of its own
//   dorvikel_guest_port_test --gtest_filter='AsLeft.*'      the same, for a start as left
#include "Capabilities.h"
#include "KeptWrites.h"
#include "PinLevels.h"
#include "PortAccess.h"
#include "PortServer.h"
#include "SystemCalls.h"
#include "WindowPorts.h"
#include "io.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <sys/capability.h>
#include <sys/io.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

io::PortAccess chosen;
std::chrono::milliseconds choosing{0};
const char* const capabilitySets[] = {"CapInh", "CapPrm", "CapEff", "CapAmb"};
// Each set as the way's own opening left it, before this test gives them up once more: what the
// tests check, so that a way that kept a capability shows.
std::map<std::string, std::string> capabilitiesAfterOpening;

// One read of the panel's traffic: what was done before it, and the byte read.
struct Read {
    std::string after;
    int port;
    int byte;
    bool operator==(const Read&) const = default;
};

void PrintTo(const Read& read, std::ostream* out) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", read.byte);
    *out << "{" << read.after << ": " << read.port << " reads " << hex << "}";
}

// The panel's own sequence: tune, Power, a tune while powered, MUTE and back with the read-back
// arithmetic, Power off.
std::vector<Read> playThePanel() {
    std::vector<Read> reads;
    auto read = [&](const char* after, int port) {
        reads.push_back({after, port, io::InPort(port)});
    };
    io::OutPort(io::DataPort, 58);
    read("tune 58", io::DataPort);
    io::OutPort(io::ControlPort, io::PowerOn);
    read("Power on", io::ControlPort);
    io::OutPort(io::DataPort, 94);
    read("tune 94 while powered", io::DataPort);
    io::OutPort(io::ControlPort, io::InPort(io::ControlPort) - io::MuteStep);
    read("MUTE", io::ControlPort);
    io::OutPort(io::ControlPort, io::InPort(io::ControlPort) + io::MuteStep);
    read("MUTE again", io::ControlPort);
    read("MUTE again", io::DataPort);
    io::OutPort(io::ControlPort, io::PowerOff);
    read("Power off", io::ControlPort);
    read("Power off", io::StatusPort);
    return reads;
}

std::string processStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return line.substr(line.find_first_not_of(" \t", field.size() + 1));
    return "(no " + field + " line)";
}

class Way : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(chosen.backend); }

    void expectNoCapabilityLeft() {
        for (const char* set : capabilitySets)
            EXPECT_EQ(capabilitiesAfterOpening[set], "0000000000000000")
                << set << " once the way was opened";
    }

    io::ScopedPortBackend usePort{*chosen.backend};
};

using DirectWay = Way;
using DeviceWay = Way;
using NoAccess = Way;
using HeldDevice = Way;
using Untraceable = Way;
using RefusedCopy = Way;

TEST_F(DirectWay, IsChosenAndKeepsWorkingWithoutAnyCapability) {
    EXPECT_EQ(chosen.way, io::PortWay::Direct);
    EXPECT_THAT(chosen.refusals, ::testing::IsEmpty());
    expectNoCapabilityLeft();
}

// The window's process keeps the I/O permission for the receiver's three registers alone: a port
// instruction on any other port is a fault (a child of it stands in, as code loaded into the
// window would run; it inherits what the window holds).
TEST_F(DirectWay, TheWindowsProcessFaultsOnEveryPortOutsideTheReceivers) {
    for (int port : {887, 891, 0x80, 0x60, 0x64, 0x3BC, 0x278}) {
        EXPECT_EXIT(
            {
                inb(static_cast<unsigned short>(port));
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGSEGV), "")
            << "read of port " << port;
        EXPECT_EXIT(
            {
                outb(0, static_cast<unsigned short>(port));
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGSEGV), "")
            << "write of port " << port;
    }
}

// ...and runs them itself, with every capability gone, asking the port server for none. The
// control byte is the kernel's own 0x0C, so that the data lines keep driving (bit 5 clear) and
// the panel's traffic below starts from the port as the kernel leaves it.
TEST_F(DirectWay, TheWindowsProcessReadsAndWritesTheReceiversRegistersItself) {
    outb(0x0C, io::ControlPort);
    EXPECT_EQ(inb(io::ControlPort) & 0x3F, 0x0C);
    outb(77, io::DataPort);
    EXPECT_EQ(inb(io::DataPort), 77);
    EXPECT_EQ(inb(io::StatusPort), 0xD8);
}

// A program the window's process started: the kernel hands the window's I/O permission on across
// fork and exec, so it may run port instructions on the receiver's registers, and on no other.
TEST_F(DirectWay, AProgramTheWindowStartsHoldsNoMoreThanTheWindow) {
    for (int port : {io::DataPort, io::ControlPort, 0x64, 891}) {
        const pid_t child = fork();
        if (child == 0) {
            const std::string which = std::to_string(port);
            execl("/proc/self/exe", "port-test", "--read-port", which.c_str(), nullptr);
            std::_Exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const bool faulted = WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV;
        const bool read = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::printf("a program started by the window %s port %d\n",
                    faulted ? "faults on" : (read ? "reads" : "fails otherwise on"), port);
        EXPECT_TRUE(io::WindowHolds(static_cast<std::uint16_t>(port)) ? read : faulted)
            << "port " << port;
    }
}

// The server writes no port at all, not even the receiver's registers, which it could reach:
// asked straight, past the window's own instructions, it refuses, and the window's process reads
// each register as it left it. Through the window, a write of any other port is refused with the
// program's message.
TEST_F(DirectWay, TheServerRefusesEveryWrite) {
    outb(0x0C, io::ControlPort); // the data lines driving, so that 888 reads back what it holds
    outb(77, io::DataPort);
    std::string refusal;
    io::SystemCalls& calls = io::HostSystemCalls();
    const std::unique_ptr<io::PortBackend> server =
        io::StartPortServer(calls, calls.portInstructions(), refusal);
    ASSERT_TRUE(server) << refusal;
    for (const auto& [port, value] : {std::pair{io::DataPort, 0xA5}, {io::ControlPort, 0x03}}) {
        const int before = inb(static_cast<unsigned short>(port));
        EXPECT_THROW(
            server->write(static_cast<std::uint16_t>(port), static_cast<std::uint8_t>(value)),
            io::PortError)
            << "the server wrote port " << port;
        EXPECT_EQ(inb(static_cast<unsigned short>(port)), before) << "port " << port;
    }
    for (int port : {0x80, 0x64, 887, 891}) {
        try {
            io::OutPort(port, 0);
            ADD_FAILURE() << "port " << port << " was written";
        } catch (const io::PortError& error) {
            EXPECT_THAT(error.what(),
                        HasSubstr("writes only the receiver's ports 888, 889 and 890"));
        }
    }
}

// The first process found whose parent is the given one.
int childOf(int parent) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        int pid = 0;
        std::string name;
        char state = 0;
        int ppid = 0;
        if (stat >> pid >> name >> state >> ppid && ppid == parent)
            return pid;
    }
    return 0;
}

// What QEMU's port (a bidirectional one, as most on-board ports are) answers to direct
// instructions. The control register reads its unused bits 6 and 7 as 1, so Power's 0x3A reads
// back as 0xFA; MUTE's arithmetic moves only bit 3, and the high bits it writes back are
// ignored. Bit 5 of 0x3A turns the data lines into inputs: while powered, the data register
// reads the undriven lines (0xFF), not the tuning byte. That is why the hardware notes ask for
// SPP mode, or the device way. The status register reads BUSY, nACK, SELECT and nERROR high
// (0xD8): no receiver is attached.
TEST_F(DirectWay, ThePortAnswersThePanelsTraffic) {
    const std::vector<Read> expected{
        {"tune 58", 888, 58},     {"Power on", 890, 0xFA},   {"tune 94 while powered", 888, 0xFF},
        {"MUTE", 890, 0xF2},      {"MUTE again", 890, 0xFA}, {"MUTE again", 888, 0xFF},
        {"Power off", 890, 0xFB}, {"Power off", 889, 0xD8},
    };
    EXPECT_THAT(playThePanel(), ElementsAreArray(expected));
}

TEST_F(DirectWay, ReadsAPortThatIsNotTheReceiversToo) {
    // The keyboard controller's status: what the access question warns about.
    const int keyboardStatus = io::InPort(0x64);
    EXPECT_NE(keyboardStatus, 0xFF) << "nothing answered at port 0x64";
    std::printf("port 0x64 reads 0x%02X\n", keyboardStatus);
}

// Code in the window's process (this one, which has given up its capabilities, as the window's
// has) must not trace the port server nor reach its memory: through either it could make the
// server run any port instruction. Run where fs.suid_dumpable is 1, which leaves a process
// started with a file capability dumpable, and so traceable, unless it says otherwise.
TEST_F(Untraceable, TheServerCanBeNeitherTracedNorRead) {
    ASSERT_EQ(chosen.way, io::PortWay::Direct);
    std::ifstream dumpable("/proc/sys/fs/suid_dumpable");
    int setting = -1;
    dumpable >> setting;
    EXPECT_EQ(setting, 1) << "this run is meant for fs.suid_dumpable=1";
    const int server = childOf(getpid());
    ASSERT_GT(server, 0) << "no port server";
    const long attached = ptrace(PTRACE_ATTACH, server, nullptr, nullptr);
    const int attachError = attached == 0 ? 0 : errno;
    std::printf("PTRACE_ATTACH to the port server %d: %s\n", server,
                attached == 0 ? "attached" : std::strerror(attachError));
    if (attached == 0) {
        waitpid(server, nullptr, __WALL);
        ptrace(PTRACE_DETACH, server, nullptr, nullptr);
    }
    EXPECT_EQ(attachError, EPERM) << "the server was traced";
    const std::string memory = "/proc/" + std::to_string(server) + "/mem";
    const int fd = open(memory.c_str(), O_RDWR | O_CLOEXEC);
    const int openError = fd >= 0 ? 0 : errno;
    std::printf("open of %s: %s\n", memory.c_str(), fd >= 0 ? "opened" : std::strerror(openError));
    if (fd >= 0)
        close(fd);
    EXPECT_EQ(openError, EACCES) << "the server's memory was opened";
}

TEST_F(DeviceWay, IsChosenByAMemberOfTheDevicesGroupWithoutAnyCapability) {
    EXPECT_EQ(chosen.way, io::PortWay::Parport);
    EXPECT_THAT(chosen.refusals, ElementsAreArray({HasSubstr("ioperm: Operation not permitted")}));
    expectNoCapabilityLeft();
}

// Through ppdev the kernel keeps bits 4 to 7 of the control register: only 0x0A of Power's 0x3A
// is sent and read back (from the kernel's own copy), so the data lines keep driving and the
// tuning byte reads back while powered. MUTE's arithmetic works on the low four bits.
TEST_F(DeviceWay, ThePortAnswersThePanelsTraffic) {
    const std::vector<Read> expected{
        {"tune 58", 888, 58},     {"Power on", 890, 0x0A},   {"tune 94 while powered", 888, 94},
        {"MUTE", 890, 0x02},      {"MUTE again", 890, 0x0A}, {"MUTE again", 888, 94},
        {"Power off", 890, 0x0B}, {"Power off", 889, 0xD8},
    };
    EXPECT_THAT(playThePanel(), ElementsAreArray(expected));
}

TEST_F(DeviceWay, RefusesEveryOtherPortWithTheProgramsMessage) {
    for (int port : {0x64, 0x379 + 1000, 887, 891}) {
        try {
            io::InPort(port);
            ADD_FAILURE() << "port " << port << " was read";
        } catch (const io::PortError& error) {
            EXPECT_THAT(error.what(), HasSubstr("reaches only ports 888, 889 and 890"));
        }
    }
}

// The capability on a copy its user could change, or replace by a rename, gives no direct way:
// ioperm answered (the fault, not the system's refusal, is the reason), and the way falls to the
// device, which this user may not open, with every capability gone.
TEST_F(RefusedCopy, OwnedByItsUser) {
    EXPECT_EQ(chosen.way, io::PortWay::Simulated);
    EXPECT_THAT(chosen.refusals,
                ElementsAre("Direct port access was refused: /bin/port-test-owned is owned by "
                            "user 1002, not by root, and its owner could change it and keep the "
                            "capability.",
                            HasSubstr("/dev/parport0 could not be opened")));
    expectNoCapabilityLeft();
}

TEST_F(RefusedCopy, InAFolderItsUserCanChange) {
    EXPECT_EQ(chosen.way, io::PortWay::Simulated);
    EXPECT_THAT(chosen.refusals,
                ElementsAre("Direct port access was refused: /tmp/rawio-bin/port-test lies in the "
                            "folder /tmp/rawio-bin, which users other than root can change (owner "
                            "1002, mode 0755), so the file could be replaced there.",
                            HasSubstr("/dev/parport0 could not be opened")));
    expectNoCapabilityLeft();
}

TEST_F(NoAccess, SettlesForTheSimulatedReceiverAndGivesTheSystemsReasons) {
    EXPECT_EQ(chosen.way, io::PortWay::Simulated);
    const std::string notice = io::RefusalNotice(chosen, {"/dorvikel"});
    EXPECT_THAT(notice, HasSubstr("ioperm: Operation not permitted"));
    EXPECT_THAT(notice, HasSubstr("/dev/parport0 could not be opened (open: Permission denied)"));
    expectNoCapabilityLeft();
}

// The simulated receiver reads back exactly what was written, and its status register shows
// neither power nor carrier once it is off.
TEST_F(NoAccess, TheSimulatedReceiverAnswersThePanelsTraffic) {
    const std::vector<Read> expected{
        {"tune 58", 888, 58},     {"Power on", 890, 0x3A},   {"tune 94 while powered", 888, 94},
        {"MUTE", 890, 0x32},      {"MUTE again", 890, 0x3A}, {"MUTE again", 888, 94},
        {"Power off", 890, 0x3B}, {"Power off", 889, 0x0F},
    };
    EXPECT_THAT(playThePanel(), ElementsAreArray(expected));
}

TEST_F(HeldDevice, GivesUpAfterTheWaitAndSaysAnotherProgramHoldsIt) {
    EXPECT_EQ(chosen.way, io::PortWay::Simulated);
    EXPECT_THAT(io::RefusalNotice(chosen, {"/dorvikel"}),
                HasSubstr("/dev/parport0 is in use by another program: it was still claimed "
                          "after 2 s. Another DORVIKEL may be running"));
    EXPECT_GE(choosing, io::ClaimWait);
    std::printf("choosing the way took %lld ms\n", static_cast<long long>(choosing.count()));
}

// Starts through the device as the program does when the window opens, while the direct way
// (this run's own, as root) reads what the hardware's control register really holds: the kernel
// answers a read through the device from its own copy.
class KeptState : public Way {
protected:
    void SetUp() override {
        Way::SetUp();
        ASSERT_EQ(chosen.way, io::PortWay::Direct) << "run as root";
    }

    static io::PortAccess startThroughTheDevice() {
        return io::OpenChosenAccess(io::HostSystemCalls(), {io::PortWay::Parport, io::ParportPath});
    }

    // The four bits that reach pins 1, 14, 16 and 17.
    static int controlLines() { return io::InPort(io::ControlPort) & 0x0F; }

    static std::string pins(int lines) {
        return io::PinLevels(io::ControlPort, static_cast<std::uint8_t>(lines));
    }
};

TEST_F(KeptState, AFirstStartLeavesTheKernelsByte) {
    io::OutPort(io::ControlPort, io::PowerOff);
    const io::PortAccess device = startThroughTheDevice();
    ASSERT_EQ(device.way, io::PortWay::Parport);
    EXPECT_EQ(controlLines(), 0x0C) << pins(controlLines());
}

TEST_F(KeptState, SwitchedOffThroughTheDevice) {
    const io::PortAccess device = startThroughTheDevice();
    ASSERT_EQ(device.way, io::PortWay::Parport);
    device.backend->write(io::ControlPort, io::PowerOff);
    EXPECT_EQ(controlLines(), 0x0B);
    EXPECT_THAT(pins(controlLines()), HasSubstr("pin 1 nSTROBE low"));
}

// The kernel's claim writes its own 0x0C (pin 1 high: on); the device way writes back the 0x0B
// the previous run left.
TEST_F(KeptState, ANewStartKeepsItSwitchedOff) {
    const io::PortAccess device = startThroughTheDevice();
    ASSERT_EQ(device.way, io::PortWay::Parport);
    EXPECT_EQ(controlLines(), 0x0B) << pins(controlLines());
    EXPECT_THAT(pins(controlLines()), HasSubstr("pin 1 nSTROBE low"));
}

// A start as left on a real kernel, each start in a run of its own as above.
class AsLeft : public KeptState {};

// The direct way: the last run's bytes are on the port itself, read once each and not written
// (they read the same after). The control register reads its unused bits 6 and 7 as 1.
// Nothing was kept yet in this run's state folder, so the byte counts as sent plain.
TEST_F(AsLeft, TheDirectWayReadsTheRegistersWithoutWriting) {
    outb(0x02, io::ControlPort); // on and muted, the data lines driving
    outb(0xC5, io::DataPort);
    const std::optional<io::ReceiverAsLeft> left = chosen.backend->asLeft();
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(*left, (io::ReceiverAsLeft{0xC2, 0xC5, false}));
    EXPECT_TRUE(left->powerOn());
    EXPECT_TRUE(left->muted());
    EXPECT_EQ(inb(io::DataPort), 0xC5);
    EXPECT_EQ(inb(io::ControlPort), 0xC2);

    // The inversion, which the port cannot hold, is kept in a file of the direct way's own and
    // believed while the port still holds the byte kept with it.
    chosen.backend->keepTuning(true);
    io::SettleKeptWrites();
    EXPECT_EQ(chosen.backend->asLeft(), (io::ReceiverAsLeft{0xC2, 0xC5, true}));
    outb(0x3A, io::DataPort);
    EXPECT_EQ(chosen.backend->asLeft(), (io::ReceiverAsLeft{0xC2, 0x3A, false}));
}

// A run through the device that keeps the tuning: Power, MUTE and a tune with "инв". Then
// another program's byte is put on the data lines, so that the next start shows whether it
// sends the kept one.
TEST_F(AsLeft, TheDeviceKeepsTheTuningBesideTheLines) {
    const io::PortAccess device = startThroughTheDevice();
    ASSERT_EQ(device.way, io::PortWay::Parport);
    device.backend->keepTuning(true);
    device.backend->write(io::DataPort, 0xC5);
    device.backend->write(io::ControlPort, io::PowerOn);
    device.backend->write(io::ControlPort, device.backend->read(io::ControlPort) - io::MuteStep);
    EXPECT_EQ(controlLines(), 0x02) << pins(controlLines());
    io::SettleKeptWrites();
    std::ifstream kept(std::string(std::getenv("XDG_STATE_HOME")) +
                       "/dorvikel/dev-parport0.control");
    const std::string text((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(text, "0x02\ndata 0xC5 inverted\n");
    outb(0x11, io::DataPort);
}

// The kernel's claim sets its 0x0C and leaves the data lines alone; the device writes back the
// kept lines and nothing else: the data register still holds the other program's byte, and the
// kept byte and inversion go to the window only.
TEST_F(AsLeft, ANewStartThroughTheDeviceWritesBackOnlyTheKeptLines) {
    ASSERT_EQ(inb(io::DataPort), 0x11);
    const io::PortAccess device = startThroughTheDevice();
    ASSERT_EQ(device.way, io::PortWay::Parport);
    EXPECT_EQ(controlLines(), 0x02) << pins(controlLines());
    EXPECT_EQ(inb(io::DataPort), 0x11);
    EXPECT_EQ(device.backend->asLeft(), (io::ReceiverAsLeft{0x02, 0xC5, true}));
}

int holdDevice(int seconds, const char* marker) {
    const io::PortAccess held = io::OpenDeviceAccess(io::HostSystemCalls(), io::ParportPath);
    if (held.way != io::PortWay::Parport) {
        std::fprintf(stderr, "could not claim %s to hold it\n", io::ParportPath);
        return 1;
    }
    std::ofstream{marker} << "claimed\n";
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return 0;
}

// The device way at a path the user names, chosen as the program chooses it while it still
// holds whatever it was started with: a path that only a capability opens (/dev/port, with
// cap_sys_rawio) must be refused at its open.
int openDevice(const char* path) {
    const io::PortAccess access =
        io::OpenChosenAccess(io::HostSystemCalls(), {io::PortWay::Parport, path});
    for (const std::string& refusal : access.refusals)
        std::printf("%s\n", refusal.c_str());
    return access.way == io::PortWay::Simulated && access.refusals.size() == 1 &&
                   access.refusals.front().find("(open: ") != std::string::npos
               ? 0
               : 1;
}

int grantRawIo(const char* path) {
    cap_t capabilities = cap_from_text("cap_sys_rawio+ep");
    const int rc = cap_set_file(path, capabilities);
    cap_free(capabilities);
    if (rc != 0)
        std::perror(path);
    return rc == 0 ? 0 : 1;
}

// A window's process killed outright, before it could close anything, leaves no port server
// behind holding the permission: the stand-in chooses the way while it still has the program's
// privilege, says which process serves it, and is killed.
int serverEndsWithTheWindow() {
    prctl(PR_SET_CHILD_SUBREAPER, 1); // the orphaned server comes to this process
    int serverPid[2];
    if (pipe(serverPid) != 0)
        return 1;
    const pid_t window = fork();
    if (window == 0) {
        const io::PortAccess access = io::OpenPortAccess(io::HostSystemCalls());
        const int server = access.way == io::PortWay::Direct ? childOf(getpid()) : 0;
        (void)!write(serverPid[1], &server, sizeof server);
        raise(SIGKILL);
    }
    int server = 0;
    (void)!read(serverPid[0], &server, sizeof server);
    waitpid(window, nullptr, 0);
    if (server <= 0) {
        std::printf("the window's stand-in found no port server\n");
        return 1;
    }
    for (int i = 0; i < 200; ++i) {
        if (waitpid(server, nullptr, WNOHANG) == server) {
            std::printf("the port server %d ended with the window's process\n", server);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf("the port server %d outlived the window's process\n", server);
    return 1;
}

void blockAlarm() {
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    sigprocmask(SIG_BLOCK, &alarm, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--read-port") == 0)
        return (void)inb(static_cast<unsigned short>(std::atoi(argv[2]))), 0;
    if (argc == 4 && std::strcmp(argv[1], "--hold-device") == 0)
        return holdDevice(std::atoi(argv[2]), argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "--grant-rawio") == 0)
        return grantRawIo(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--open-device") == 0)
        return openDevice(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "--kill-window") == 0)
        return serverEndsWithTheWindow();
    if (argc > 1 && std::strcmp(argv[argc - 1], "--block-alarm") == 0) {
        blockAlarm();
        --argc;
    }
    ::testing::InitGoogleTest(&argc, argv);
    const auto start = std::chrono::steady_clock::now();
    chosen = io::OpenPortAccess(io::HostSystemCalls());
    choosing = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    for (const char* set : capabilitySets)
        capabilitiesAfterOpening[set] = processStatus(set);
    io::DropAllCapabilities();
    return RUN_ALL_TESTS();
}
