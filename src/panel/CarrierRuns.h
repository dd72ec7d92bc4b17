// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The middle code of each run of codes that showed a carrier, in the order of the codes; of an
// even run, the lower of its two middle codes. `carrierOn[code]` tells what the code showed.
std::vector<int> CarrierRunMiddles(const std::vector<bool>& carrierOn);
