// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace io {

// A byte as the person who wired the receiver reads it: in hex and binary and, for the three
// registers of the port, as the levels on the DB-25 pins behind each bit, with the port's own
// inversions (BUSY on the status register; nStrobe, nAutoFeed and nSelectIn on the control
// register). For any other port, hex and binary alone.
// Example: "0x3A = 0011 1010: pin 1 nStrobe high, pin 14 nAutoFeed low, ...".
std::string PinLevels(int port, std::uint8_t byte);

// The DB-25 pin behind one bit of the port's three registers, if the bit has one; `inverted`
// when the port inverts it, so the pin is high when the bit is 0.
struct PinOfBit {
    int number;
    const char* name;
    bool inverted;
};
std::optional<PinOfBit> PinBehindBit(int port, int bit);

} // namespace io
