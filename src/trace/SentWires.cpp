// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentWires.h"

#include "PinLevels.h"
#include "io.h"

namespace trace {

// Lists the pins behind a written register's eight bits, lowest bit first; a bit without a pin is
// skipped, so a wire's place in the list can differ from its bit, which SentWire therefore
// carries.
std::vector<SentWire> SentWiresOf(std::uint16_t port) {
    std::vector<SentWire> wires;
    if (port != io::DataPort && port != io::ControlPort)
        return wires;
    for (int bit = 0; bit < 8; ++bit)
        if (const auto pin = io::PinBehindBit(port, bit))
            wires.push_back(
                {bit, SentScopeOf(port) + "_pin_" + std::to_string(pin->number) + "_" + pin->name,
                 pin->inverted});
    return wires;
}

std::string SentScopeOf(std::uint16_t port) {
    return "sent" + std::to_string(port);
}

} // namespace trace
