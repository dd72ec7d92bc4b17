// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>

namespace io {

class SystemCalls;

// The direct way's reads of ports other than the receiver's run in a small child process of the
// program's own, the port server, which keeps the I/O permission over the whole I/O space and
// runs nothing but its loop: no toolkit and no code the environment can choose. The window's
// process asks it for one read at a time over a socket pair. The server reads any port (the
// monitor may name any) and writes none: the window's process writes the receiver's registers
// itself, so any write asked of the server is outside 888-890, which nobody is granted.

// One request and its answer, as they cross the socket.
struct PortRequest {
    enum Operation : std::uint8_t { Read = 1, Write = 2 };
    std::uint8_t operation;
    std::uint8_t value;
    std::uint16_t port;
};
struct PortReply {
    enum Status : std::uint8_t { Done = 0, Refused = 1, Malformed = 2 };
    std::uint8_t status;
    std::uint8_t value;
};

// Answers requests on the socket with the hardware until the other end closes.
void ServePorts(int socket, PortBackend& hardware);

// The window's side of the socket: each read or write is one round trip. A server that has gone
// is a lost device; a refused request a port error that says why.
class PortServerClient : public PortBackend {
public:
    PortServerClient(SystemCalls& calls, int socket, pid_t server);
    ~PortServerClient() override;
    PortServerClient(const PortServerClient&) = delete;
    PortServerClient& operator=(const PortServerClient&) = delete;

    std::uint8_t read(std::uint16_t port) override;
    void write(std::uint16_t port, std::uint8_t value) override;

private:
    PortReply ask(PortRequest request);

    SystemCalls& calls_;
    int socket_;
    pid_t server_;
};

// Forks the server around the hardware: the child gives up every capability and serves; the
// parent returns its side of the socket once the server says it is ready. On failure returns
// nullptr and says why in `refusal`; no child is left behind.
std::unique_ptr<PortBackend> StartPortServer(SystemCalls& calls, PortBackend& hardware,
                                             std::string& refusal);

} // namespace io
