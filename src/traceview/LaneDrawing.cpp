// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaneDrawing.h"

namespace traceview {
namespace {

// The column before showed no single level: nothing to join with an edge.
constexpr int NoLevel = -1;

} // namespace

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

void AddLevelLines(QList<QLine>& lines, const std::vector<Column>& columns, std::uint8_t bit,
                   int high, int low, const std::function<bool(const Column&)>& shown) {
    const int count = static_cast<int>(columns.size());
    // The level being drawn since the column runFrom, NoLevel where none is.
    int runY = NoLevel;
    int runFrom = 0;
    const auto endRun = [&](int x) {
        if (runY != NoLevel)
            lines.append(QLine(runFrom, runY, x - 1, runY));
        runY = NoLevel;
    };
    for (int x = 0; x < count; ++x) {
        const Column& column = columns[static_cast<std::size_t>(x)];
        const bool wasHigh = (column.high & bit) != 0;
        const bool wasLow = (column.low & bit) != 0;
        if (!column.recorded || (!wasHigh && !wasLow) || !shown(column)) {
            endRun(x);
            continue;
        }
        if (wasHigh && wasLow) {
            endRun(x);
            lines.append(QLine(x, high, x, low));
            continue;
        }
        const int y = wasHigh ? high : low;
        if (runY == y)
            continue;
        const int previousY = runY;
        endRun(x);
        if (previousY != NoLevel)
            lines.append(QLine(x, previousY, x, y));
        runY = y;
        runFrom = x;
    }
    endRun(count);
}

} // namespace traceview
