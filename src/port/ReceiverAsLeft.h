// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace io {

// What the last run left the receiver with, as the way to the port can tell it, for a start
// that shows the receiver as it is instead of as the window's table says.
struct ReceiverAsLeft {
    // The control register as read, or the lines the device way kept.
    std::uint8_t control = 0;
    // The byte on the data lines; nothing where the way cannot tell it.
    std::optional<std::uint8_t> data;
    // Whether that byte was sent as the tuning code's complement ("инв").
    bool inverted = false;

    // The port inverts both lines: a clear bit 0 puts pin 1 high (on), a clear bit 3 puts pin
    // 17 high (muted).
    bool powerOn() const { return (control & 0x01) == 0; }
    bool muted() const { return (control & 0x08) == 0; }

    bool operator==(const ReceiverAsLeft&) const = default;
};

} // namespace io
