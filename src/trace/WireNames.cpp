// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WireNames.h"

#include "PinLevels.h"

namespace trace {

// The pin lookup decides both name and inversion; the monitored name only puts the port before it,
// so bits without a pin get a prefix too.
Wire WireOf(std::uint16_t port, int bit) {
    if (const auto pin = io::PinBehindBit(port, bit))
        return {"pin_" + std::to_string(pin->number) + "_" + pin->name, pin->inverted};
    return {"bit_" + std::to_string(bit), false};
}

std::string MonitoredWireName(std::uint16_t port, int bit) {
    return 'p' + std::to_string(port) + '_' + WireOf(port, bit).name;
}

} // namespace trace
