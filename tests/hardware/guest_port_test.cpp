// Runs inside a guest booted under QEMU by scripts/hwtest.sh, on Debian's own kernel with QEMU's
// ISA parallel port at 0x378. It chooses the way to the port exactly as the program does, gives
// up every capability as the program does, then plays the panel's traffic through InPort and
// OutPort and checks what the real kernel and the emulated port answer.
//
//   dorvikel_guest_port_test --gtest_filter='DirectWay.*'   as root
//   dorvikel_guest_port_test --gtest_filter='DeviceWay.*'   as a member of lp
//   dorvikel_guest_port_test --gtest_filter='NoAccess.*'    as a user without access
//   dorvikel_guest_port_test --hold-device SECONDS MARKER   claims the device, touches MARKER,
//                                                           holds it, lets go
//   dorvikel_guest_port_test --gtest_filter='HeldDevice.*'  while another process holds it
#include "Capabilities.h"
#include "PortAccess.h"
#include "SystemCalls.h"
#include "io.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

io::PortAccess chosen;
std::chrono::milliseconds choosing{0};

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
        for (const char* set : {"CapInh", "CapPrm", "CapEff", "CapAmb"})
            EXPECT_EQ(processStatus(set), "0000000000000000") << set;
    }

    io::ScopedPortBackend usePort{*chosen.backend};
};

using DirectWay = Way;
using DeviceWay = Way;
using NoAccess = Way;
using HeldDevice = Way;

TEST_F(DirectWay, IsChosenAsRootAndKeepsWorkingWithoutAnyCapability) {
    EXPECT_EQ(chosen.way, io::PortWay::Direct);
    EXPECT_THAT(chosen.refusals, ::testing::IsEmpty());
    expectNoCapabilityLeft();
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

TEST_F(NoAccess, SettlesForTheSimulatedReceiverAndGivesTheSystemsReasons) {
    EXPECT_EQ(chosen.way, io::PortWay::Simulated);
    const std::string notice = io::RefusalNotice(chosen, "/dorvikel");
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
    EXPECT_THAT(io::RefusalNotice(chosen, "/dorvikel"),
                HasSubstr("/dev/parport0 is in use by another program: it was still claimed "
                          "after 2 s. Another DORVIKEL may be running"));
    EXPECT_GE(choosing, io::ClaimWait);
    std::printf("choosing the way took %lld ms\n", static_cast<long long>(choosing.count()));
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

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--hold-device") == 0)
        return holdDevice(std::atoi(argv[2]), argv[3]);
    ::testing::InitGoogleTest(&argc, argv);
    const auto start = std::chrono::steady_clock::now();
    chosen = io::OpenPortAccess(io::HostSystemCalls());
    choosing = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    io::DropAllCapabilities();
    return RUN_ALL_TESTS();
}
