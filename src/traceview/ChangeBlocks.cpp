// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeBlocks.h"

#include "LaneNames.h"

namespace traceview {

// Folds changes one by one into a block's summary, which the block store fills through the
// callback. The masks only gain bits, so a bit set in both was seen at both levels.
void BlockSummary::add(const trace::Change& change) {
    if (change.mark == trace::Mark::Port)
        newPort = change.port;
    if (!port)
        port = change.port;
    manyPorts = manyPorts || *port != change.port;
    // A gap adds no levels, yet its port has already counted above.
    if (change.mark == trace::Mark::Gap) {
        gap = true;
        return;
    }
    const auto levels = static_cast<std::uint8_t>(change.value ^ InvertedBits(change.port));
    high |= levels;
    low |= static_cast<std::uint8_t>(~levels);
}

void ChangeBlocks::catchUp(const trace::Recording& recording) {
    blocks_.catchUp(
        recording.changes(), recording.dropped(),
        [](BlockSummary& summary, const trace::Change& change) { summary.add(change); });
}

} // namespace traceview
