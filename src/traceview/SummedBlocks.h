// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Recording.h"

#include <cstddef>
#include <cstdint>
#include <deque>

namespace traceview {

// A stream of the recording's changes (what was read, or what was sent) summed up in blocks of
// `Size` consecutive ones, so that a column reaching over thousands of them reads their
// summaries instead of every one. Blocks are numbered as their first change is among all the
// stream ever held, the dropped ones included, so they hold while the oldest are dropped.
template <typename Summary> class SummedBlocks {
public:
    static constexpr std::uint64_t Size = 64;

    // Sums up, by `add(summary, change)` over each block's changes, the blocks the stream has
    // completed since the last call, and forgets those it has begun to drop.
    template <typename Add>
    void catchUp(const std::deque<trace::Change>& changes, std::uint64_t dropped, Add add) {
        while (!blocks_.empty() && first_ < dropped) {
            blocks_.pop_front();
            first_ += Size;
        }
        if (blocks_.empty() && first_ < dropped)
            first_ = (dropped + Size - 1) / Size * Size;
        const std::uint64_t end = dropped + changes.size();
        for (std::uint64_t first = first_ + blocks_.size() * Size; first + Size <= end;
             first += Size) {
            Summary summary{};
            for (std::uint64_t n = first; n < first + Size; ++n)
                add(summary, changes[static_cast<std::size_t>(n - dropped)]);
            blocks_.push_back(summary);
        }
    }

    // The block holding the changes from `first` (a multiple of Size, counted as above), if it
    // is summed up.
    const Summary* find(std::uint64_t first) const {
        if (first < first_ || (first - first_) % Size != 0)
            return nullptr;
        const std::uint64_t index = (first - first_) / Size;
        return index < blocks_.size() ? &blocks_[static_cast<std::size_t>(index)] : nullptr;
    }

private:
    std::deque<Summary> blocks_;
    // The number of the first change of blocks_.front().
    std::uint64_t first_ = 0;
};

} // namespace traceview
