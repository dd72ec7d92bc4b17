// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentColumns.h"

#include "LaneNames.h"

#include <algorithm>
#include <cmath>

namespace traceview {
namespace {

using Changes = std::deque<trace::Change>;

// The first byte sent at or after `ms`.
Changes::const_iterator firstFrom(const Changes& sent, std::int64_t ms) {
    return std::lower_bound(sent.begin(), sent.end(), ms,
                            [](const trace::Change& c, std::int64_t at) { return c.ms < at; });
}

// The last byte sent to `port` before `at`, if any was kept.
std::optional<std::uint8_t> levelsBefore(const Changes& sent, Changes::const_iterator at,
                                         std::uint16_t port) {
    while (at != sent.begin()) {
        --at;
        if (at->port == port)
            return static_cast<std::uint8_t>(at->value ^ InvertedBits(port));
    }
    return std::nullopt;
}

} // namespace

std::vector<Column> SentColumnsOf(const trace::Recording& recording, std::uint16_t port,
                                  double leftMs, double msPerColumn, int count) {
    std::vector<Column> columns(static_cast<std::size_t>(std::max(count, 0)));
    const Changes& sent = recording.sent();
    const std::int64_t end = recording.endMs();
    const auto from = std::max<std::int64_t>(static_cast<std::int64_t>(std::floor(leftMs)), 0);
    auto next = firstFrom(sent, from);
    std::optional<std::uint8_t> levels = levelsBefore(sent, next, port);
    for (int i = 0; i < count; ++i) {
        const double left = leftMs + i * msPerColumn;
        const auto first = std::max<std::int64_t>(static_cast<std::int64_t>(std::floor(left)), 0);
        const auto last = std::min<std::int64_t>(
            std::max(static_cast<std::int64_t>(std::ceil(left + msPerColumn)), first + 1), end);
        if (first >= last)
            continue;
        Column& column = columns[static_cast<std::size_t>(i)];
        column.recorded = true;
        // A byte sent at the column's first millisecond is the level it shows from its start.
        for (; next != sent.end() && next->ms <= first; ++next)
            if (next->port == port)
                levels = static_cast<std::uint8_t>(next->value ^ InvertedBits(port));
        column.unknown = !levels;
        if (levels) {
            column.high = *levels;
            column.low = static_cast<std::uint8_t>(~*levels);
        }
        for (; next != sent.end() && next->ms < last; ++next)
            if (next->port == port) {
                levels = static_cast<std::uint8_t>(next->value ^ InvertedBits(port));
                column.high |= *levels;
                column.low |= static_cast<std::uint8_t>(~*levels);
            }
    }
    return columns;
}

std::optional<std::uint8_t> SentLevelsAt(const trace::Recording& recording, std::uint16_t port,
                                         std::int64_t ms) {
    const Changes& sent = recording.sent();
    return levelsBefore(sent, firstFrom(sent, ms + 1), port);
}

} // namespace traceview
