// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trace {

// A pin a register the panel writes drives, as a wire of a saved trace: the bit behind it, and
// a name that says it is what was sent, distinct from every monitored wire even to a reader
// that drops the scopes ("sent888_pin_2_D0", "sent890_pin_1_nSTROBE"). The wire carries the
// pin's level, the port's inversion undone, so 1 means the pin is high.
struct SentWire {
    int bit;
    std::string name;
    bool inverted;
};

// The data register's pins 2 to 9, the control register's 1, 14, 16 and 17; none for a port
// the panel does not write.
std::vector<SentWire> SentWiresOf(std::uint16_t port);

// The scope a register's sent wires are in: "sent888".
std::string SentScopeOf(std::uint16_t port);

} // namespace trace
