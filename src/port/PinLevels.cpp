// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PinLevels.h"

#include "Text.h"
#include "io.h"

#include <cstdio>
#include <vector>

namespace io {
namespace {

// One line of the plug: the register bit behind it, and whether the port inverts it.
struct Pin {
    int number;
    const char* name;
    // Counted from 0 at the lowest bit and used as a shift count on the register byte.
    int bit;
    bool inverted;
};

// Data bit n is on pin n + 2, and none is inverted.
const std::vector<Pin> DataPins{{2, "D0", 0, false}, {3, "D1", 1, false}, {4, "D2", 2, false},
                                {5, "D3", 3, false}, {6, "D4", 4, false}, {7, "D5", 5, false},
                                {8, "D6", 6, false}, {9, "D7", 7, false}};
// Bits 0 to 2 have no row, so PinLevels() leaves them out and PinBehindBit() returns nothing for
// them.
const std::vector<Pin> StatusPins{{11, "BUSY", 7, true},
                                  {10, "nACK", 6, false},
                                  {12, "PAPER-OUT", 5, false},
                                  {13, "SELECT", 4, false},
                                  {15, "nERROR", 3, false}};
const std::vector<Pin> ControlPins{{1, "nSTROBE", 0, true},
                                   {14, "nAUTOFEED", 1, true},
                                   {16, "nINIT", 2, false},
                                   {17, "nSELECTIN", 3, true}};

const std::vector<Pin>* pinsOf(int port) {
    // Only the low 16 bits select the register, so 0x10378 is treated as 0x378.
    switch (port & 0xFFFF) {
    case DataPort:
        return &DataPins;
    case StatusPort:
        return &StatusPins;
    case ControlPort:
        return &ControlPins;
    default:
        return nullptr;
    }
}

std::string hexAndBinary(std::uint8_t byte) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%02X = ", byte);
    std::string result = text;
    for (int bit = 7; bit >= 0; --bit) {
        // Highest bit first, with a space after bit 4 to part the two hex digits: 0x3A gives "0011
        // 1010".
        result += (byte >> bit) & 1 ? '1' : '0';
        if (bit == 4)
            result += ' ';
    }
    return result;
}

} // namespace

std::string PinLevels(int port, std::uint8_t byte) {
    std::string text = hexAndBinary(byte);
    // The tables last as long as the program, so the pointer needs no owner; null means a port
    // without known pins.
    const std::vector<Pin>* pins = pinsOf(port);
    if (pins == nullptr)
        return text;
    const std::string high = Translate("io", "high");
    const std::string low = Translate("io", "low");
    std::string levels;
    for (const Pin& pin : *pins) {
        const bool set = ((byte >> pin.bit) & 1) != 0;
        if (!levels.empty())
            levels += ", ";
        // A pin is high when its bit and its inversion differ. With 0x0C on the control port, pins
        // 1 and 14 are high (bit 0, inverted), pin 16 is high (bit 1, not inverted) and pin 17 is
        // low (bit 1, inverted).
        levels += Format(Translate("io", "pin %1 %2 %3"),
                         {std::to_string(pin.number), pin.name, set != pin.inverted ? high : low});
    }
    return text + ": " + levels;
}

std::optional<PinOfBit> PinBehindBit(int port, int bit) {
    if (const std::vector<Pin>* pins = pinsOf(port))
        for (const Pin& pin : *pins)
            if (pin.bit == bit)
                return PinOfBit{pin.number, pin.name, pin.inverted};
    // Reached both for a port without a table and for a bit without a pin, such as bit 5 of the
    // control register.
    return std::nullopt;
}

} // namespace io
