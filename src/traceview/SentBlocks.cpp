// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentBlocks.h"

#include "LaneNames.h"
#include "io.h"

#include <optional>

namespace traceview {
namespace {

// Sums up sent bytes as pin levels, block by block, so that later look-ups need not read each
// write. catchUp fills the shared blocks_ and find only reads them, so catchUp has to run first.
// Both choose the register's summary through slotOf, and writes to ports it does not know are
// passed over.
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
    blocks_.catchUp(recording.sent(), recording.sentDropped(),
                    [](Block& block, const trace::Change& write) {
                        const std::optional<std::size_t> slot = slotOf(write.port);
                        if (!slot)
                            return;
                        Summary& summary = block[*slot];
                        const std::uint8_t levels = SentLevels(write);
                        summary.written = true;
                        summary.high |= levels;
                        // A bit that took both levels stands in both masks: levels 0x01 and then
                        // 0x00 leave high at 0x01 and low at 0xFF.
                        summary.low |= static_cast<std::uint8_t>(~levels);
                        summary.last = levels;
                    });
}

const SentBlocks::Summary* SentBlocks::find(std::uint64_t first, std::uint16_t port) const {
    const std::optional<std::size_t> slot = slotOf(port);
    const Block* block = slot ? blocks_.find(first) : nullptr;
    return block ? &(*block)[*slot] : nullptr;
}

} // namespace traceview
