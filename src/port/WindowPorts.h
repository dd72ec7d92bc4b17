// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlMemory.h"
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
    // The memory keeps, for a start as left only, whether the tuning byte was inverted.
    WindowPorts(PortBackend& own, std::unique_ptr<PortBackend> server, ControlMemory memory = {});

    std::uint8_t read(std::uint16_t port) override;
    void write(std::uint16_t port, std::uint8_t value) override;
    // The port itself holds the last run's bytes: the data and the control register, each read
    // once. Whether the byte was inverted is nowhere on the port: it is taken from the memory
    // while the port still holds the byte kept beside it, and as sent plain otherwise (the PC
    // was restarted, or another program drove the lines).
    std::optional<ReceiverAsLeft> asLeft() override;
    // Kept now and at the panel's close; the port keeps the bytes themselves.
    void keepTuning(bool inverted) override;

private:
    PortBackend& own_;
    std::unique_ptr<PortBackend> server_;
    ControlMemory memory_;
    // The data and control bytes last sent, or else read by asLeft().
    std::optional<std::uint8_t> data_;
    std::optional<std::uint8_t> control_;
};

} // namespace io
