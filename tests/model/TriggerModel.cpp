// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TriggerModel.h"

#include <algorithm>
#include <utility>

namespace {

// The pins' levels of a byte read: BUSY (bit 7 of 889) and nStrobe, nAutoFeed and nSelectIn
// (bits 0, 1 and 3 of 890) are high when their bit is 0.
int pins(const RecordedChange& change) {
    const int inverted = change.port == 889 ? 0x80 : change.port == 890 ? 0x0B : 0x00;
    return change.value ^ inverted;
}

} // namespace

void TriggerModel::follow() {
    fired_.reset();
}

bool TriggerModel::armed() const {
    return !fired_ && std::any_of(choices_.begin(), choices_.end(),
                                  [](int edge) { return edge != NoTrigger; });
}

void TriggerModel::see(const RecordedChange& change) {
    std::optional<RecordedChange> before = std::exchange(last_, change);
    if (change.kind == RecordedChange::Gap) {
        beforeGap_ = before;
        return;
    }
    // After missed ticks a read is set against the last read before them: a pin that reads
    // otherwise changed within them.
    if (before && before->kind == RecordedChange::Gap)
        before = beforeGap_;
    if (!armed() || !before || change.kind != RecordedChange::Level ||
        before->kind == RecordedChange::Gap)
        return;
    for (int lane = 0; lane < 8; ++lane) {
        const bool was = (pins(*before) >> lane & 1) != 0;
        const bool is = (pins(change) >> lane & 1) != 0;
        const int wanted = choices_[static_cast<std::size_t>(lane)];
        if (was != is && (wanted == EitherEdge || wanted == (is ? RisingEdge : FallingEdge))) {
            fired_ = change.ms;
            return;
        }
    }
}
