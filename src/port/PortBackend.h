// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace io {

// One way of reaching the receiver's registers: direct port instructions, the kernel's
// parallel-port device, or the simulated receiver.
class PortBackend {
public:
    virtual ~PortBackend() = default;
    virtual std::uint8_t read(std::uint16_t port) = 0;
    virtual void write(std::uint16_t port, std::uint8_t value) = 0;
};

// A port operation that the chosen way cannot perform; the message says which and why.
class PortError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The way to the hardware stopped working altogether (an adapter unplugged, a device gone).
class DeviceLost : public PortError {
public:
    using PortError::PortError;
};

} // namespace io
