// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace userfiles {

// The receiver's carrier ("tuned") signal on a status pin of the port, as the user's settings
// name it: the pin and the level at the pin that means a carrier.
struct CarrierPin {
    int pin = 10; // 10, 11, 12, 13 or 15
    bool high = true;

    // Whether the status register's byte shows the carrier. The register holds pin 15 in bit 3,
    // 13 in bit 4, 12 in bit 5, 10 in bit 6 and 11 in bit 7, inverted: a high pin 11 reads 0.
    bool shows(std::uint8_t status) const {
        const int bit = pin == 15 ? 3 : pin == 13 ? 4 : pin == 12 ? 5 : pin == 10 ? 6 : 7;
        const bool set = (status >> bit & 1) != 0;
        const bool pinHigh = pin == 11 ? !set : set;
        return pinHigh == high;
    }

    bool operator==(const CarrierPin&) const = default;
};

} // namespace userfiles
