// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Capabilities.h"
#include "FakeSystemCalls.h"
#include "PortAccess.h"
#include "PortServer.h"
#include "RecordingPort.h"
#include "SimulatedReceiver.h"
#include "SystemCalls.h"
#include "io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The server's side as the forked child plays it: settled apart, without capabilities, then
// answering what the window asks (any port read, every write refused, the receiver's registers'
// too: the window writes those itself), and ending with the window's end of the socket.
TEST(PortServer, TheChildSettlesDropsEveryCapabilityServesAndEnds) {
    FakeSystemCalls calls;
    calls.forkResult = 0;
    calls.requestsForServer = {{io::PortRequest::Read, 0, 0x64},
                               {io::PortRequest::Write, 58, 888},
                               {io::PortRequest::Write, 0x3A, 890},
                               {io::PortRequest::Write, 1, 891},
                               {io::PortRequest::Write, 1, 0x3BC},
                               {io::PortRequest::Write, 1, 887},
                               {7, 1, 888}};
    RecordingPort hardware;
    hardware.setReading(0x64, 0x1C);
    std::string refusal;
    try {
        io::StartPortServer(calls, hardware, refusal);
        FAIL() << "the child returned into the program";
    } catch (const FakeSystemCalls::Exited& end) {
        EXPECT_EQ(end.status, 0);
    }
    EXPECT_THAT(calls.calls,
                ElementsAre("socketpair", "fork", "close window's end",
                            "settle as server on its end", "drop capabilities", "exit 0"));
    EXPECT_THAT(hardware.ops, ElementsAre(ReadOp(0x64, 0x1C)));
    std::vector<std::pair<int, int>> replies;
    for (const io::PortReply& reply : calls.repliesToWindow())
        replies.emplace_back(reply.status, reply.value);
    EXPECT_THAT(
        replies,
        ElementsAre(std::pair{io::PortReply::Done, 0}, std::pair{io::PortReply::Done, 0x1C},
                    std::pair{io::PortReply::Refused, 0}, std::pair{io::PortReply::Refused, 0},
                    std::pair{io::PortReply::Refused, 0}, std::pair{io::PortReply::Refused, 0},
                    std::pair{io::PortReply::Refused, 0}, std::pair{io::PortReply::Malformed, 0}));
}

TEST(PortServer, AChildThatCannotDropItsCapabilitiesServesNothing) {
    FakeSystemCalls calls;
    calls.forkResult = 0;
    calls.dropResult = -EPERM;
    calls.requestsForServer = {{io::PortRequest::Write, 58, 888}};
    RecordingPort hardware;
    std::string refusal;
    EXPECT_THROW(io::StartPortServer(calls, hardware, refusal), FakeSystemCalls::Exited);
    EXPECT_THAT(calls.calls.back(), "exit 1");
    EXPECT_TRUE(hardware.ops.empty());
    EXPECT_TRUE(calls.repliesToWindow().empty());
}

// A server that never says it is ready leaves the direct way unused, the permission given up,
// and the device tried next.
TEST(PortServer, AServerThatDoesNotStartIsCollectedAndTheDeviceTriedNext) {
    FakeSystemCalls calls;
    calls.iopermResult = 0;
    calls.serverStarts = false;
    const io::PortAccess access = io::OpenPortAccess(calls);
    EXPECT_EQ(access.way, io::PortWay::Simulated);
    EXPECT_THAT(calls.calls,
                ElementsAre("ioperm 0 65536 on", "socketpair", "fork", "close server's end",
                            "close window's end", "waitpid 4242", "ioperm 0 65536 off",
                            "drop capabilities", "open /dev/parport0"));
    EXPECT_THAT(access.refusals.front(), HasSubstr("could not give up its capabilities"));
}

// The window's side against a real server loop on a thread: any port read, every write refused,
// and the end of the server.
class ServerRoundTrip : public ::testing::Test {
protected:
    ServerRoundTrip() {
        int fds[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
        windowEnd = fds[0];
        serverEnd = fds[1];
        server = std::thread([this] { io::ServePorts(serverEnd, hardware); });
        client = std::make_unique<io::PortServerClient>(calls, fds[0], 4242);
    }
    // The fake calls only record the client's close: the test closes the window's end.
    ~ServerRoundTrip() override {
        client.reset();
        ::close(windowEnd);
        server.join();
        ::close(serverEnd);
    }

    FakeSystemCalls calls;
    RecordingPort hardware;
    int windowEnd = -1;
    int serverEnd = -1;
    std::thread server;
    std::unique_ptr<io::PortServerClient> client;
};

TEST_F(ServerRoundTrip, ReadsAnyPort) {
    io::ScopedPortBackend use(*client);
    hardware.setReading(0x64, 0x1C);
    hardware.setReading(io::StatusPort, 0xD8);
    EXPECT_EQ(io::InPort(0x64), 0x1C);
    EXPECT_EQ(io::InPort(io::StatusPort + 65536), 0xD8);
    EXPECT_THAT(hardware.ops, ElementsAre(ReadOp(0x64, 0x1C), ReadOp(889, 0xD8)));
}

TEST_F(ServerRoundTrip, RefusesEveryWriteWithTheProgramsMessage) {
    for (int port : {887, 888, 890, 891, 0x64, 0x3BC + 65536}) {
        try {
            client->write(static_cast<std::uint16_t>(port), 1);
            ADD_FAILURE() << "port " << port << " was written";
        } catch (const io::PortError& error) {
            EXPECT_THAT(error.what(),
                        HasSubstr("writes only the receiver's ports 888, 889 and 890"));
        }
    }
    EXPECT_TRUE(hardware.ops.empty());
}

TEST_F(ServerRoundTrip, AServerThatHasEndedIsALostDeviceAndIsCollected) {
    ::shutdown(serverEnd, SHUT_RDWR);
    EXPECT_THROW(client->read(io::DataPort), io::DeviceLost);
    EXPECT_THROW(client->write(io::DataPort, 1), io::DeviceLost);
    client.reset();
    EXPECT_EQ(calls.calls.back(), "waitpid 4242");
}

// Whatever arrives that is not one request is answered as malformed, an empty message too
// (it reads as 0 bytes, as the end of the stream does), and the server goes on serving; only
// the window's hang-up ends it.
TEST(PortServerMessages, AnyMessageNotOneRequestIsMalformedAndOnlyTheHangUpEndsTheServer) {
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
    const int windowEnd = fds[0];
    const int serverEnd = fds[1];
    RecordingPort hardware;
    hardware.setReading(io::StatusPort, 0x5F);
    const io::PortRequest statusRead{io::PortRequest::Read, 0, io::StatusPort};
    const char oversized[2 * sizeof statusRead] = {};
    for (std::size_t size :
         {std::size_t{0}, std::size_t{1}, sizeof statusRead - 1, sizeof oversized}) {
        ::send(windowEnd, oversized, size, 0);
        ::send(windowEnd, &statusRead, sizeof statusRead, 0);
    }
    ::shutdown(windowEnd, SHUT_WR);
    io::ServePorts(serverEnd, hardware); // returns at the hang-up, having read everything

    std::vector<std::pair<int, int>> replies;
    for (io::PortReply reply{};
         ::recv(windowEnd, &reply, sizeof reply, MSG_DONTWAIT) == sizeof reply;)
        replies.emplace_back(reply.status, reply.value);
    const std::pair malformed{io::PortReply::Malformed, 0};
    const std::pair status{io::PortReply::Done, 0x5F};
    EXPECT_THAT(replies, ElementsAre(malformed, status, malformed, status, malformed, status,
                                     malformed, status));
    ::close(windowEnd);
    ::close(serverEnd);
}

} // namespace

namespace {

std::map<std::string, std::string> statusOf(pid_t pid) {
    std::map<std::string, std::string> fields;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (const auto colon = line.find(':'); colon != std::string::npos)
            fields[line.substr(0, colon)] =
                line.substr(std::min(line.size(), line.find_first_not_of(" \t", colon + 1)));
    return fields;
}

// The simulated receiver as the server runs it, where a read of port 0 answers how many
// descriptors the server's own process holds: no other process may look once it cannot be
// traced.
class DescriptorCountingReceiver : public io::SimulatedReceiver {
public:
    std::uint8_t read(std::uint16_t port) override {
        if (port != 0)
            return SimulatedReceiver::read(port);
        const auto listed = std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                          std::filesystem::directory_iterator{});
        return static_cast<std::uint8_t>(listed - 1); // less the listing's own
    }
};

// What a process of the same user and without any capability (code loaded into the window's
// process, which has given up its own) gets when it tries to trace the server and to read its
// memory: the errno of each, or 0 where it got through.
struct Reach {
    int attach = -1;
    int memory = -1;
};

Reach tryToReach(pid_t server) {
    const std::string memory = "/proc/" + std::to_string(server) + "/mem";
    int answer[2];
    if (::pipe2(answer, O_CLOEXEC) != 0)
        return {};
    const pid_t prober = ::fork();
    if (prober == 0) {
        Reach reach{0, 0};
        try {
            io::DropAllCapabilities();
        } catch (const std::exception&) {
            ::_exit(1);
        }
        if (::ptrace(PTRACE_ATTACH, server, nullptr, nullptr) != 0)
            reach.attach = errno;
        else if (::waitpid(server, nullptr, __WALL) == server)
            ::ptrace(PTRACE_DETACH, server, nullptr, nullptr);
        if (const int fd = ::open(memory.c_str(), O_RDONLY | O_CLOEXEC); fd < 0)
            reach.memory = errno;
        else
            ::close(fd);
        (void)!::write(answer[1], &reach, sizeof reach);
        ::_exit(0);
    }
    ::close(answer[1]);
    Reach reach;
    if (::read(answer[0], &reach, sizeof reach) != sizeof reach)
        reach = {};
    ::close(answer[0]);
    ::waitpid(prober, nullptr, 0);
    return reach;
}

// The real fork and the real settling, around the simulated receiver: the server holds no
// capability, can gain none, keeps only its socket and standard error, cannot be traced nor
// read, and ends with the window's side.
TEST(PortServerProcess, ServesWithNothingButItsSocketUntraceableAndEndsWithTheWindowsSide) {
    DescriptorCountingReceiver receiver;
    std::string refusal;
    auto server = io::StartPortServer(io::HostSystemCalls(), receiver, refusal);
    ASSERT_TRUE(server) << refusal;
    EXPECT_THROW(server->write(io::DataPort, 58), io::PortError);
    EXPECT_EQ(server->read(0), 2) << "only standard error and the socket";

    std::ifstream children("/proc/self/task/" + std::to_string(::gettid()) + "/children");
    pid_t pid = 0;
    children >> pid;
    ASSERT_GT(pid, 0);
    const auto status = statusOf(pid);
    EXPECT_EQ(status.at("Name"), "dorvikel-ports");
    for (const char* set : {"CapInh", "CapPrm", "CapEff", "CapAmb"})
        EXPECT_EQ(status.at(set), "0000000000000000") << set;
    EXPECT_EQ(status.at("NoNewPrivs"), "1");
    const Reach reach = tryToReach(pid);
    EXPECT_EQ(reach.attach, EPERM) << "PTRACE_ATTACH: " << std::strerror(reach.attach);
    EXPECT_EQ(reach.memory, EACCES) << "open of its memory: " << std::strerror(reach.memory);

    server.reset();
    EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid)))
        << "the server outlived the window's side";
}

} // namespace
