// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CarrierRuns.h"

// Scans the flags once, the inner loop taking each run to its last code.
std::vector<int> CarrierRunMiddles(const std::vector<bool>& carrierOn) {
    std::vector<int> middles;
    const int codes = static_cast<int>(carrierOn.size());
    for (int code = 0; code < codes; ++code) {
        if (!carrierOn[code])
            continue;
        const int first = code;
        while (code + 1 < codes && carrierOn[code + 1])
            ++code;
        // Codes 10 to 13 give 10 + 3 / 2 = 11; a run of one gives itself.
        middles.push_back(first + (code - first) / 2);
    }
    return middles;
}
