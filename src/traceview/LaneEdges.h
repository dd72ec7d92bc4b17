// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Recording.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace traceview {

// Which way a lane's pin went at an edge.
enum class EdgeWay : std::uint8_t { Rising, Falling };

// An edge of a lane is a change of its pin's level between two reads of the same port. A port
// change or the read after a gap is none: the level before it was another pin's or unknown.
// The lanes whose pins rose and fell at the recording's change at `index` (among those kept),
// a bit each.
struct Edges {
    std::uint8_t rising = 0;
    std::uint8_t falling = 0;
};
Edges EdgesAt(const trace::Recording& recording, std::size_t index);
// The same, and at the first read after missed ticks each pin that reads otherwise than at the
// last read before them: it went that way at some moment within them. What a trigger waits
// for, which a busy moment must not hide.
Edges EdgesSeenAt(const trace::Recording& recording, std::size_t index);

// The lane's first edge after `ms`, and its last before it.
std::optional<std::int64_t> NextEdge(const trace::Recording& recording, int bit, std::int64_t ms);
std::optional<std::int64_t> PreviousEdge(const trace::Recording& recording, int bit,
                                         std::int64_t ms);

// The lane's edge nearest to `ms` (a point in time, not a whole millisecond) no more than
// `withinMs` from it: where a mark placed at `ms` belongs.
std::optional<std::int64_t> NearestEdge(const trace::Recording& recording, int bit, double ms,
                                        double withinMs);

} // namespace traceview
