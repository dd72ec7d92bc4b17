// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentBlocks.h"

#include "LaneNames.h"
#include "io.h"

#include <optional>

namespace traceview {
namespace {

std::optional<std::size_t> slotOf(std::uint16_t port) {
    if (port == io::DataPort)
        return 0;
    if (port == io::ControlPort)
        return 1;
    return std::nullopt;
}

} // namespace

std::uint8_t SentLevels(const trace::Change& sent) {
    return static_cast<std::uint8_t>(sent.value ^ InvertedBits(sent.port));
}

void SentBlocks::catchUp(const trace::Recording& recording) {
    const std::uint64_t dropped = recording.sentDropped();
    while (!blocks_.empty() && firstWrite_ < dropped) {
        blocks_.pop_front();
        firstWrite_ += Size;
    }
    if (blocks_.empty() && firstWrite_ < dropped)
        firstWrite_ = (dropped + Size - 1) / Size * Size;
    const std::deque<trace::Change>& sent = recording.sent();
    const std::uint64_t end = dropped + sent.size();
    for (std::uint64_t first = firstWrite_ + blocks_.size() * Size; first + Size <= end;
         first += Size) {
        Block block;
        for (std::uint64_t n = first; n < first + Size; ++n) {
            const trace::Change& write = sent[static_cast<std::size_t>(n - dropped)];
            const std::optional<std::size_t> slot = slotOf(write.port);
            if (!slot)
                continue;
            Summary& summary = block[*slot];
            const std::uint8_t levels = SentLevels(write);
            summary.written = true;
            summary.high |= levels;
            summary.low |= static_cast<std::uint8_t>(~levels);
            summary.last = levels;
        }
        blocks_.push_back(block);
    }
}

const SentBlocks::Summary* SentBlocks::find(std::uint64_t first, std::uint16_t port) const {
    const std::optional<std::size_t> slot = slotOf(port);
    if (!slot || first < firstWrite_ || (first - firstWrite_) % Size != 0)
        return nullptr;
    const std::uint64_t index = (first - firstWrite_) / Size;
    return index < blocks_.size() ? &blocks_[static_cast<std::size_t>(index)][*slot] : nullptr;
}

} // namespace traceview
