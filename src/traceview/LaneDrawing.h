// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LaneColumns.h"

#include <QLine>
#include <QList>
#include <cstdint>
#include <functional>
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
// the line.
void AddLevelLines(QList<QLine>& lines, const std::vector<Column>& columns, std::uint8_t bit,
                   int high, int low, const std::function<bool(const Column&)>& shown);

} // namespace traceview
