// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LaneColumns.h"

#include <QLine>
#include <QList>
#include <cstdint>
#include <utility>
#include <vector>

namespace traceview {

// What a row of lanes is drawn with, worked out from its columns, so that the monitor's lanes
// and the sent ones look alike. Each run is one painter call: a call per column costs enough
// at the screen's pace to slow the monitor on a real display.

// The runs of unknown columns, each from its first column to just past its last.
std::vector<std::pair<int, int>> UnknownRuns(const std::vector<Column>& columns);

// A lane's level drawn at row `high` or `low`: a line for each run of one level, an edge where
// it turns, a stroke from high to low in a column that saw both. A column outside the
// recording, without a level for `bit`, or whose levels are not `shown` on the lane, breaks
// the line. The test is inlined: it is asked of every column of every lane at each frame.
template <typename Shown>
void AddLevelLines(QList<QLine>& lines, const std::vector<Column>& columns, std::uint8_t bit,
                   int high, int low, const Shown& shown) {
    // The column before showed no single level: nothing to join with an edge.
    constexpr int NoLevel = -1;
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
