// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReceiverAsLeft.h"

#include <cstdint>
#include <optional>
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

    // The receiver as the last run left it, asked once at start: read from the registers or
    // taken from what the way kept, never written. Nothing where the way cannot tell.
    virtual std::optional<ReceiverAsLeft> asLeft() { return std::nullopt; }
    // Keeps the tuning byte and its inversion for the next start's asLeft(), now and with each
    // control write from now on, where the way keeps anything; the registers keep the rest.
    virtual void keepTuning([[maybe_unused]] bool inverted) {}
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
