// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaneDrawing.h"

namespace traceview {

// Jumps from each run's end to the next search, so the pairs come out in order, never empty and
// never touching: unknown columns 3, 4 and 5 give (3, 6).
std::vector<std::pair<int, int>> UnknownRuns(const std::vector<Column>& columns) {
    std::vector<std::pair<int, int>> runs;
    const int count = static_cast<int>(columns.size());
    for (int x = 0; x < count;) {
        if (!columns[static_cast<std::size_t>(x)].unknown) {
            ++x;
            continue;
        }
        int to = x;
        while (to < count && columns[static_cast<std::size_t>(to)].unknown)
            ++to;
        runs.emplace_back(x, to);
        x = to;
    }
    return runs;
}

} // namespace traceview
