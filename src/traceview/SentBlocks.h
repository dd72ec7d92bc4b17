// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Recording.h"
#include "SummedBlocks.h"

#include <array>
#include <cstdint>

namespace traceview {

// The bytes the panel sent summed up in blocks of `Size` consecutive ones, for each register it
// writes: the pin levels seen high and low, and the last levels sent there, if it was written
// at all. A column reaching over thousands of writes (an hour's fastest scan zoomed into one
// screen) reads their summaries, and the level in force before a stretch is found by blocks,
// not write by write. Blocks are numbered by their first write among all ever made, the dropped
// ones included.
class SentBlocks {
public:
    struct Summary {
        bool written = false;
        std::uint8_t high = 0;
        std::uint8_t low = 0;
        std::uint8_t last = 0;
    };
    using Block = std::array<Summary, 2>; // the data register's, the control register's
    static constexpr std::uint64_t Size = SummedBlocks<Block>::Size;

    // Sums up the blocks completed since the last call and forgets those begun to be dropped.
    void catchUp(const trace::Recording& recording);

    // The register's summary of the block from write `first` (a multiple of Size), if summed.
    const Summary* find(std::uint64_t first, std::uint16_t port) const;

private:
    SummedBlocks<Block> blocks_;
};

// A register's pins' levels as a byte sent there gives them (1 = high).
std::uint8_t SentLevels(const trace::Change& sent);

} // namespace traceview
