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

bool pinHigh(const trace::Change& change, int bit) {
    return (((change.value ^ InvertedBits(change.port)) >> bit) & 1U) != 0;
}

} // namespace

std::optional<EdgeWay> EdgeAt(const trace::Recording& recording, std::size_t index, int bit) {
    const Changes& changes = recording.changes();
    if (index == 0 || index >= changes.size())
        return std::nullopt;
    const trace::Change& before = changes[index - 1];
    const trace::Change& change = changes[index];
    if (change.mark != trace::Mark::Level || before.mark == trace::Mark::Gap)
        return std::nullopt;
    const bool high = pinHigh(change, bit);
    if (high == pinHigh(before, bit))
        return std::nullopt;
    return high ? EdgeWay::Rising : EdgeWay::Falling;
}

std::optional<std::int64_t> NextEdge(const trace::Recording& recording, int bit, std::int64_t ms) {
    const Changes& changes = recording.changes();
    for (std::size_t i = firstAfter(changes, ms); i < changes.size(); ++i)
        if (EdgeAt(recording, i, bit))
            return changes[i].ms;
    return std::nullopt;
}

std::optional<std::int64_t> PreviousEdge(const trace::Recording& recording, int bit,
                                         std::int64_t ms) {
    const Changes& changes = recording.changes();
    for (std::size_t i = firstAfter(changes, ms - 1); i-- > 0;)
        if (EdgeAt(recording, i, bit))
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
        if (std::abs(at - ms) > withinMs || !EdgeAt(recording, i, bit))
            continue;
        if (!nearest || std::abs(at - ms) < std::abs(static_cast<double>(*nearest) - ms))
            nearest = changes[i].ms;
    }
    return nearest;
}

} // namespace traceview
