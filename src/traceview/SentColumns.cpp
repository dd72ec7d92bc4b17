// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentColumns.h"

#include <algorithm>
#include <cmath>

namespace traceview {
namespace {

using Changes = std::deque<trace::Change>;

// The index of the first byte sent at or after `ms`.
std::size_t firstFrom(const Changes& sent, std::int64_t ms) {
    // The search halves the range each time, so it relies on the writes standing in order of time.
    // When all of them are earlier, the result is the size of the list.
    return static_cast<std::size_t>(
        std::lower_bound(sent.begin(), sent.end(), ms,
                         [](const trace::Change& c, std::int64_t at) { return c.ms < at; }) -
        sent.begin());
}

// The levels of the last byte sent to `port` before the index `at`, if any was kept: write by
// write back to a block's start, then block by block.
std::optional<std::uint8_t> levelsBefore(const trace::Recording& recording,
                                         const SentBlocks& blocks, std::size_t at,
                                         std::uint16_t port) {
    const Changes& sent = recording.sent();
    const std::uint64_t dropped = recording.sentDropped();
    while (at > 0) {
        // `at` counts the writes still kept, while blocks are numbered over all ever made. Were
        // Size 4, with 6 dropped and `at` 10, the number would be 16, and the block from 12 would
        // cover the kept indexes 6 to 9. A block reaching back into the dropped writes is not
        // used.
        const std::uint64_t number = dropped + at;
        if (number % SentBlocks::Size == 0 && at >= SentBlocks::Size)
            if (const SentBlocks::Summary* block = blocks.find(number - SentBlocks::Size, port)) {
                // A block without a write to this port has no last level to give, so it is stepped
                // over whole.
                if (block->written)
                    return block->last;
                at -= SentBlocks::Size;
                continue;
            }
        --at;
        if (sent[at].port == port)
            return SentLevels(sent[at]);
    }
    return std::nullopt;
}

} // namespace

std::vector<Column> SentColumnsOf(const trace::Recording& recording, const SentBlocks& blocks,
                                  std::uint16_t port, double leftMs, double msPerColumn,
                                  int count) {
    // A count of zero or less gives an empty list, and the loop below does not run.
    std::vector<Column> columns(static_cast<std::size_t>(std::max(count, 0)));
    const Changes& sent = recording.sent();
    const std::uint64_t dropped = recording.sentDropped();
    const std::int64_t end = recording.endMs();
    const auto from = std::max<std::int64_t>(static_cast<std::int64_t>(std::floor(leftMs)), 0);
    std::size_t next = firstFrom(sent, from);
    // Writes before the left edge are not walked in the loop, so the level they left in force is
    // fetched here.
    std::optional<std::uint8_t> levels = levelsBefore(recording, blocks, next, port);
    const auto take = [&](Column& column, std::uint8_t high, std::uint8_t low) {
        column.high |= high;
        column.low |= low;
    };
    for (int i = 0; i < count; ++i) {
        const double left = leftMs + i * msPerColumn;
        const auto first = std::max<std::int64_t>(static_cast<std::int64_t>(std::floor(left)), 0);
        // A column covers whole milliseconds, and at least one even if it is narrower: from 10.25
        // at 0.5 a column it covers 10 up to, not including, 11. One that begins at or after the
        // recording's end keeps its default values.
        const auto last = std::min<std::int64_t>(
            std::max(static_cast<std::int64_t>(std::ceil(left + msPerColumn)), first + 1), end);
        if (first >= last)
            continue;
        Column& column = columns[static_cast<std::size_t>(i)];
        column.recorded = true;
        // A byte sent at the column's first millisecond is the level it shows from its start.
        for (; next < sent.size() && sent[next].ms <= first; ++next)
            if (sent[next].port == port)
                levels = SentLevels(sent[next]);
        // This is judged at the column's start. A first byte sent later within the column adds its
        // levels, but the column stays marked unknown.
        column.unknown = !levels;
        if (levels)
            take(column, *levels, static_cast<std::uint8_t>(~*levels));
        while (next < sent.size() && sent[next].ms < last) {
            const SentBlocks::Summary* block = blocks.find(dropped + next, port);
            // A block is taken whole only if its last write is kept and falls before the column's
            // end; otherwise levels sent later would show too early. The other writes are read one
            // by one.
            if (block && next + SentBlocks::Size <= sent.size() &&
                sent[next + SentBlocks::Size - 1].ms < last) {
                if (block->written) {
                    take(column, block->high, block->low);
                    // The last level has to be carried on, since the next column starts from it.
                    levels = block->last;
                }
                next += SentBlocks::Size;
                continue;
            }
            if (sent[next].port == port) {
                levels = SentLevels(sent[next]);
                take(column, *levels, static_cast<std::uint8_t>(~*levels));
            }
            ++next;
        }
    }
    return columns;
}

std::optional<std::uint8_t> SentLevelsAt(const trace::Recording& recording,
                                         const SentBlocks& blocks, std::uint16_t port,
                                         std::int64_t ms) {
    // Searching from the next millisecond takes in writes made at `ms` itself: with bytes sent at
    // 5 and 7, asking for 7 gives the levels of the second.
    return levelsBefore(recording, blocks, firstFrom(recording.sent(), ms + 1), port);
}

} // namespace traceview
