// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortServer.h"

#include "SystemCalls.h"
#include "Text.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace io {
namespace {

template <typename Message> bool sendWhole(int socket, const Message& message) {
    ssize_t sent;
    do
        sent = ::send(socket, &message, sizeof message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent == static_cast<ssize_t>(sizeof message);
}

// The size of the message received, 0 at the end of the stream, or -errno.
template <typename Message> ssize_t receive(int socket, Message& message) {
    ssize_t got;
    do
        got = ::recv(socket, &message, sizeof message, MSG_TRUNC);
    while (got < 0 && errno == EINTR);
    return got < 0 ? -errno : got;
}

// An empty message and the end of the stream both read as 0 bytes on a message socket. The
// stream has ended once the other side has hung up and nothing it sent is left to read (empty
// messages left behind a hang-up go unanswered).
bool streamEnded(int socket) {
    pollfd watch{socket, POLLRDHUP, 0};
    int ready;
    do
        ready = ::poll(&watch, 1, 0);
    while (ready < 0 && errno == EINTR);
    if (ready == 0)
        return false;
    int unread = 0;
    return ::ioctl(socket, FIONREAD, &unread) != 0 || unread == 0;
}

PortReply answer(const PortRequest& request, PortBackend& hardware) {
    switch (request.operation) {
    case PortRequest::Read:
        return {PortReply::Done, hardware.read(request.port)};
    case PortRequest::Write:
        return {PortReply::Refused, 0};
    default:
        return {PortReply::Malformed, 0};
    }
}

// In the server's child, whose failure is its exit status: nothing may leave it as an exception.
bool servedToTheEnd(int socket, PortBackend& hardware) noexcept {
    try {
        ServePorts(socket, hardware);
        return true;
    } catch (...) {
        return false;
    }
}

std::string lost(const std::string& why) {
    return Format(Translate("io", "The port server that holds direct port access has ended "
                                  "(%1)."),
                  {why});
}

} // namespace

void ServePorts(int socket, PortBackend& hardware) {
    for (;;) {
        PortRequest request{};
        const ssize_t got = receive(socket, request);
        if (got < 0 || (got == 0 && streamEnded(socket)))
            return;
        const PortReply reply =
            got == sizeof request ? answer(request, hardware) : PortReply{PortReply::Malformed, 0};
        if (!sendWhole(socket, reply))
            return;
    }
}

PortServerClient::PortServerClient(SystemCalls& calls, int socket, pid_t server)
    : calls_(calls), socket_(socket), server_(server) {}

PortServerClient::~PortServerClient() {
    // The server ends when its side of the socket reads the end of the stream.
    calls_.close(socket_);
    calls_.waitpid(server_);
}

std::uint8_t PortServerClient::read(std::uint16_t port) {
    return ask({PortRequest::Read, 0, port}).value;
}

void PortServerClient::write(std::uint16_t port, std::uint8_t value) {
    if (ask({PortRequest::Write, value, port}).status == PortReply::Refused)
        throw PortError(Format(Translate("io", "Port %1 cannot be written: direct port access "
                                               "writes only the receiver's ports 888, 889 "
                                               "and 890."),
                               {std::to_string(port)}));
}

PortReply PortServerClient::ask(PortRequest request) {
    if (!sendWhole(socket_, request))
        throw DeviceLost(lost(std::strerror(errno)));
    PortReply reply{};
    const ssize_t got = receive(socket_, reply);
    if (got < 0)
        throw DeviceLost(lost(std::strerror(static_cast<int>(-got))));
    if (got != sizeof reply)
        throw DeviceLost(lost(Translate("io", "it closed its socket")));
    return reply;
}

std::unique_ptr<PortBackend> StartPortServer(SystemCalls& calls, PortBackend& hardware,
                                             std::string& refusal) {
    int fds[2];
    if (const int rc = calls.socketpair(fds); rc < 0) {
        refusal = Format(Translate("io", "The port server could not be started (%1)."),
                         {std::string("socketpair: ") + std::strerror(-rc)});
        return nullptr;
    }
    const pid_t window = ::getpid();
    const pid_t server = calls.fork();
    if (server == 0) {
        // The child never returns from here into the program.
        calls.close(fds[0]);
        const bool served =
            calls.settleAsServer(fds[1], window) == 0 && calls.dropCapabilities() == 0 &&
            sendWhole(fds[1], PortReply{PortReply::Done, 0}) && servedToTheEnd(fds[1], hardware);
        calls.exit(served ? 0 : 1);
    }
    calls.close(fds[1]);
    if (server < 0) {
        calls.close(fds[0]);
        refusal = Format(Translate("io", "The port server could not be started (%1)."),
                         {std::string("fork: ") + std::strerror(-server)});
        return nullptr;
    }
    PortReply ready{};
    if (receive(fds[0], ready) != sizeof ready) {
        calls.close(fds[0]);
        calls.waitpid(server);
        refusal = Translate("io", "The port server could not give up its capabilities, so direct "
                                  "port access is not used.");
        return nullptr;
    }
    return std::make_unique<PortServerClient>(calls, fds[0], server);
}

} // namespace io
