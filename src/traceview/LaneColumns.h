// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChangeBlocks.h"
#include "Recording.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace traceview {

// What the eight lanes did within one column of the drawing: the bits seen high and seen low
// (pin levels, the port's inversions undone), and whether part of it is unknown (a gap in the
// monitor's reads, or before the recording's kept start), the port the port box named anew in
// it, if it did, and the port its reads are of. A column outside the recording has nothing to
// draw.
struct Column {
    bool recorded = false;
    bool unknown = false;
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    std::optional<int> newPort;
    std::optional<int> port;
    bool manyPorts = false;

    // Its levels are that port's bits alone, so they may be drawn under that port's names.
    bool readFrom(int lanesPort) const { return !manyPorts && port == lanesPort; }
};

// The columns of `msPerColumn` each, the first starting at `leftMs` from the recording's start;
// a run of changes within one column is read from `blocks` where they sum it up.
std::vector<Column> ColumnsOf(const trace::Recording& recording, const ChangeBlocks& blocks,
                              double leftMs, double msPerColumn, int count);

// The pins' levels at a millisecond (1 = high), none where the monitor's reads are unknown.
std::optional<std::uint8_t> PinLevelsAt(const trace::Recording& recording, std::int64_t ms);

// The port being read at a millisecond, or none before the recording's kept start.
std::optional<int> PortAt(const trace::Recording& recording, std::int64_t ms);

} // namespace traceview
