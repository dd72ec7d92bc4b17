// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaneColumns.h"

#include "LaneNames.h"

#include <algorithm>
#include <cmath>

namespace traceview {
namespace {

using Changes = std::deque<trace::Change>;

// The last change at or before `ms`, or end() if the recording's kept part starts later.
Changes::const_iterator changeInForce(const Changes& changes, std::int64_t ms) {
    // The search finds the first change later than `ms`, so the step back lands on the last of
    // several at one time: with changes at 0, 5, 5 and 9, asking for 5 gives the second 5.
    auto after =
        std::upper_bound(changes.begin(), changes.end(), ms,
                         [](std::int64_t at, const trace::Change& c) { return at < c.ms; });
    return after == changes.begin() ? changes.end() : std::prev(after);
}

// Summaries must come in time order: the latest port change wins, while the first port stays as
// the one later ones are compared with.
void take(Column& column, const BlockSummary& summary) {
    if (summary.newPort)
        column.newPort = summary.newPort;
    if (!column.port)
        column.port = summary.port;
    column.manyPorts = column.manyPorts || summary.manyPorts || column.port != summary.port;
    column.unknown = column.unknown || summary.gap;
    column.high |= summary.high;
    column.low |= summary.low;
}

// Going through a summary of one keeps single changes and whole blocks under the same merging
// rules.
void take(Column& column, const trace::Change& change) {
    BlockSummary one;
    one.add(change);
    take(column, one);
}

} // namespace

std::vector<Column> ColumnsOf(const trace::Recording& recording, const ChangeBlocks& blocks,
                              double leftMs, double msPerColumn, int count) {
    std::vector<Column> columns(static_cast<std::size_t>(std::max(count, 0)));
    const Changes& changes = recording.changes();
    const std::uint64_t dropped = recording.dropped();
    const std::int64_t end = recording.endMs();
    for (int i = 0; i < count; ++i) {
        const double from = leftMs + i * msPerColumn;
        // Bounds are widened to whole milliseconds, so narrow columns share one: from 2.5 with a
        // width of 0.25, the column covers 2 up to but not including 3.
        const auto first = std::max<std::int64_t>(static_cast<std::int64_t>(std::floor(from)), 0);
        const auto last = std::min<std::int64_t>(
            std::max(static_cast<std::int64_t>(std::ceil(from + msPerColumn)), first + 1), end);
        if (first >= last)
            continue;
        Column& column = columns[static_cast<std::size_t>(i)];
        column.recorded = true;
        auto change = changeInForce(changes, first);
        // Nothing kept reaches back to the column's start, so that stretch is unknown and reading
        // begins at the oldest change kept.
        if (change == changes.end()) {
            column.unknown = true;
            change = changes.begin();
        } else {
            // The level held on entering the column belongs to it even if no change falls inside.
            take(column, *change);
            // A port change before the column only set the port it shows.
            if (change->ms < first)
                column.newPort.reset();
            ++change;
        }
        while (change != changes.end() && change->ms < last) {
            const auto at = static_cast<std::size_t>(change - changes.begin());
            // Blocks are counted among all changes ever recorded, the deque from the oldest kept:
            // with 1000 dropped, index 24 is looked up as 1024.
            const BlockSummary* block = blocks.find(dropped + at);
            // Changes are in time order, so if the block's last one lies before the column's end,
            // all of them do. A block reaching further would bring in levels of later columns.
            if (block && at + ChangeBlocks::Size <= changes.size() &&
                changes[at + ChangeBlocks::Size - 1].ms < last) {
                take(column, *block);
                change += ChangeBlocks::Size;
            } else {
                take(column, *change);
                ++change;
            }
        }
    }
    return columns;
}

// The last change would otherwise seem to hold forever, hence the test against the recording's
// end.
std::optional<std::uint8_t> PinLevelsAt(const trace::Recording& recording, std::int64_t ms) {
    const Changes& changes = recording.changes();
    const auto change = changeInForce(changes, ms);
    if (change == changes.end() || change->mark == trace::Mark::Gap || ms >= recording.endMs())
        return std::nullopt;
    return static_cast<std::uint8_t>(change->value ^ InvertedBits(change->port));
}

// Unlike the levels, the port is still given within a gap and past the recording's end.
std::optional<int> PortAt(const trace::Recording& recording, std::int64_t ms) {
    const Changes& changes = recording.changes();
    const auto change = changeInForce(changes, ms);
    if (change == changes.end())
        return std::nullopt;
    return change->port;
}

} // namespace traceview
