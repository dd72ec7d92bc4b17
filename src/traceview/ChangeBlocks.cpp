// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeBlocks.h"

#include "LaneNames.h"

namespace traceview {

void BlockSummary::add(const trace::Change& change) {
    if (change.mark == trace::Mark::Port)
        newPort = change.port;
    if (!port)
        port = change.port;
    manyPorts = manyPorts || *port != change.port;
    if (change.mark == trace::Mark::Gap) {
        gap = true;
        return;
    }
    const auto levels = static_cast<std::uint8_t>(change.value ^ InvertedBits(change.port));
    high |= levels;
    low |= static_cast<std::uint8_t>(~levels);
}

void ChangeBlocks::catchUp(const trace::Recording& recording) {
    const std::uint64_t dropped = recording.dropped();
    while (!blocks_.empty() && firstChange_ < dropped) {
        blocks_.pop_front();
        firstChange_ += Size;
    }
    if (blocks_.empty() && firstChange_ < dropped)
        firstChange_ = (dropped + Size - 1) / Size * Size;
    const std::deque<trace::Change>& changes = recording.changes();
    const std::uint64_t end = dropped + changes.size();
    for (std::uint64_t first = firstChange_ + blocks_.size() * Size; first + Size <= end;
         first += Size) {
        BlockSummary summary;
        for (std::uint64_t n = first; n < first + Size; ++n)
            summary.add(changes[static_cast<std::size_t>(n - dropped)]);
        blocks_.push_back(summary);
    }
}

const BlockSummary* ChangeBlocks::find(std::uint64_t first) const {
    if (first < firstChange_ || (first - firstChange_) % Size != 0)
        return nullptr;
    const std::uint64_t index = (first - firstChange_) / Size;
    return index < blocks_.size() ? &blocks_[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace traceview
