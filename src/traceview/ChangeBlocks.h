// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Recording.h"
#include "SummedBlocks.h"

#include <cstdint>
#include <optional>

namespace traceview {

// What a block of consecutive changes did, all told: the pin levels seen high and seen low, a
// gap among them, the port the last port change named, and the port they were read from when
// it was one throughout.
struct BlockSummary {
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    bool gap = false;
    std::optional<int> newPort;
    std::optional<int> port;
    bool manyPorts = false;

    void add(const trace::Change& change);
};

// The recording's changes summed up in blocks (SummedBlocks), so that a column reaching over
// thousands of changes (the whole of an hour zoomed into one screen) reads their summaries.
class ChangeBlocks {
public:
    static constexpr std::uint64_t Size = SummedBlocks<BlockSummary>::Size;

    // Sums up the blocks the recording has completed since the last call and forgets those it
    // has begun to drop.
    void catchUp(const trace::Recording& recording);

    // The block holding the changes from `first` (a multiple of Size, counted among all the
    // changes ever recorded), if it is summed up.
    const BlockSummary* find(std::uint64_t first) const { return blocks_.find(first); }

private:
    SummedBlocks<BlockSummary> blocks_;
};

} // namespace traceview
