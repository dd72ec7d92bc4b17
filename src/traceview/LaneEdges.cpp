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

// The lanes whose pins changed level at the change: none at a port change, nor after a gap
// unless `acrossGap`, when the read after it is set against the last read before it. A level
// change never changes the port, and a gap keeps the port read before it, so the inversions
// are the same on both sides.
std::uint8_t changedLanes(const Changes& changes, std::size_t index, bool acrossGap = false) {
    if (index == 0 || index >= changes.size())
        return 0;
    std::size_t before = index - 1;
    if (acrossGap && changes[before].mark == trace::Mark::Gap && before > 0)
        --before;
    const trace::Change& change = changes[index];
    if (change.mark != trace::Mark::Level || changes[before].mark == trace::Mark::Gap)
        return 0;
    return static_cast<std::uint8_t>(changes[before].value ^ change.value);
}

Edges risingAndFalling(const trace::Recording& recording, std::size_t index, std::uint8_t changed) {
    if (changed == 0)
        return {};
    const trace::Change& change = recording.changes()[index];
    const auto high = static_cast<std::uint8_t>(change.value ^ InvertedBits(change.port));
    return {static_cast<std::uint8_t>(changed & high), static_cast<std::uint8_t>(changed & ~high)};
}

// Only whether the lane changed: the search needs no inversions, which cost most of a look.
bool isEdge(const trace::Recording& recording, std::size_t index, int bit) {
    return ((changedLanes(recording.changes(), index) >> bit) & 1U) != 0;
}

} // namespace

Edges EdgesAt(const trace::Recording& recording, std::size_t index) {
    return risingAndFalling(recording, index, changedLanes(recording.changes(), index));
}

Edges EdgesSeenAt(const trace::Recording& recording, std::size_t index) {
    return risingAndFalling(recording, index, changedLanes(recording.changes(), index, true));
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
