// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortBackend.h"
#include "io.h"

#include <cstdint>
#include <memory>

namespace io {

// The receiver's three registers, the only ports the window's process keeps the I/O permission
// for: every write the panel makes and what the monitor usually reads.
inline constexpr unsigned long WindowPortsFrom = DataPort;
inline constexpr unsigned long WindowPortsCount = ControlPort - DataPort + 1;
bool WindowHolds(std::uint16_t port);

// The direct way as the window's process runs it: the receiver's registers by its own port
// instructions, with no round trip; any other port through the port server, which reads it and
// refuses to write it.
class WindowPorts : public PortBackend {
public:
    WindowPorts(PortBackend& own, std::unique_ptr<PortBackend> server);

    std::uint8_t read(std::uint16_t port) override;
    void write(std::uint16_t port, std::uint8_t value) override;
    // The port itself holds the last run's bytes: the data and the control register, each read
    // once. Whether the byte was inverted is nowhere on the port, so it is taken as sent plain.
    std::optional<ReceiverAsLeft> asLeft() override;

private:
    PortBackend& own_;
    std::unique_ptr<PortBackend> server_;
};

} // namespace io
