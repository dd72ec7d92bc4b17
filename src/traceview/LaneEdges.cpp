// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaneEdges.h"

#include "LaneNames.h"

#include <algorithm>
#include <cmath>

namespace traceview {
namespace {

using Changes = std::deque<trace::Change>;

// The index of the first change later than `ms`.
std::size_t firstAfter(const Changes& changes, std::int64_t ms) {
    const auto after =
        std::upper_bound(changes.begin(), changes.end(), ms,
                         [](std::int64_t at, const trace::Change& c) { return at < c.ms; });
    return static_cast<std::size_t>(after - changes.begin());
}

// The lanes whose pins changed level at the change: none at a port change or after a gap. A
// level change never changes the port, so the inversions are the same on both sides.
std::uint8_t changedLanes(const Changes& changes, std::size_t index) {
    if (index == 0 || index >= changes.size())
        return 0;
    const trace::Change& before = changes[index - 1];
    const trace::Change& change = changes[index];
    if (change.mark != trace::Mark::Level || before.mark == trace::Mark::Gap)
        return 0;
    return static_cast<std::uint8_t>(before.value ^ change.value);
}

// Only whether the lane changed: the search needs no inversions, which cost most of a look.
bool isEdge(const trace::Recording& recording, std::size_t index, int bit) {
    return ((changedLanes(recording.changes(), index) >> bit) & 1U) != 0;
}

} // namespace

Edges EdgesAt(const trace::Recording& recording, std::size_t index) {
    const std::uint8_t changed = changedLanes(recording.changes(), index);
    if (changed == 0)
        return {};
    const trace::Change& change = recording.changes()[index];
    const auto high = static_cast<std::uint8_t>(change.value ^ InvertedBits(change.port));
    return {static_cast<std::uint8_t>(changed & high), static_cast<std::uint8_t>(changed & ~high)};
}

std::optional<std::int64_t> NextEdge(const trace::Recording& recording, int bit, std::int64_t ms) {
    const Changes& changes = recording.changes();
    for (std::size_t i = firstAfter(changes, ms); i < changes.size(); ++i)
        if (isEdge(recording, i, bit))
            return changes[i].ms;
    return std::nullopt;
}

std::optional<std::int64_t> PreviousEdge(const trace::Recording& recording, int bit,
                                         std::int64_t ms) {
    const Changes& changes = recording.changes();
    for (std::size_t i = firstAfter(changes, ms - 1); i-- > 0;)
        if (isEdge(recording, i, bit))
            return changes[i].ms;
    return std::nullopt;
}

std::optional<std::int64_t> NearestEdge(const trace::Recording& recording, int bit, double ms,
                                        double withinMs) {
    const Changes& changes = recording.changes();
    const auto from = static_cast<std::int64_t>(std::ceil(ms - withinMs)) - 1;
    std::optional<std::int64_t> nearest;
    for (std::size_t i = firstAfter(changes, from);
         i < changes.size() && static_cast<double>(changes[i].ms) <= ms + withinMs; ++i) {
        const auto at = static_cast<double>(changes[i].ms);
        if (std::abs(at - ms) > withinMs || !isEdge(recording, i, bit))
            continue;
        if (!nearest || std::abs(at - ms) < std::abs(static_cast<double>(*nearest) - ms))
            nearest = changes[i].ms;
    }
    return nearest;
}

} // namespace traceview
