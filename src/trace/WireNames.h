// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace trace {

// A bit of a port as a wire of a saved trace, named as the display's tooltip names it: by the
// DB-25 pin behind it ("pin_11_BUSY", blanks made underscores, as a trace's names have none),
// or "bit_3" on a bit without a pin and on any other port. A pin's wire carries the pin's
// level, the port's inversion undone, so 1 means the pin is high.
struct Wire {
    std::string name;
    bool inverted;
};

Wire WireOf(std::uint16_t port, int bit);

// The monitored wire's name with its port before it ("p889_pin_11_BUSY", "p632_bit_0"): readers
// that drop a dump's scopes (sigrok, PulseView) still tell every port's wires apart.
std::string MonitoredWireName(std::uint16_t port, int bit);

} // namespace trace
