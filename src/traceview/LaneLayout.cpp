// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaneLayout.h"

#include <algorithm>
#include <numeric>

namespace traceview {

// Turns group sizes into vertical positions. The sizes, the lane count and the scale stay as
// constructed; fitting changes only the lane height, which later position queries use.
LaneLayout::LaneLayout(std::vector<int> groups, int leastLaneHeight, int scaleHeight)
    : groups_(std::move(groups)), laneCount_(std::accumulate(groups_.begin(), groups_.end(), 0)),
      leastLaneHeight_(std::min(leastLaneHeight, PreferredLaneHeight)), scaleHeight_(scaleHeight),
      laneHeight_(PreferredLaneHeight) {}

int LaneLayout::heightFor(int laneHeight) const {
    const int gaps = std::max(static_cast<int>(groups_.size()) - 1, 0) * GroupGap;
    return laneCount_ * laneHeight + gaps + scaleHeight_;
}

int LaneLayout::leastHeight() const {
    return heightFor(leastLaneHeight_);
}

int LaneLayout::preferredHeight() const {
    return heightFor(PreferredLaneHeight);
}

void LaneLayout::fit(int height) {
    if (laneCount_ == 0)
        return;
    // At lane height 0 only gaps and scale remain: groups of 8 and 4 with a scale of 20 take 26,
    // so a height of 266 leaves 240, or 20 a lane.
    const int room = height - heightFor(0);
    laneHeight_ = std::clamp(room / laneCount_, 1, PreferredLaneHeight);
}

// With those groups at 20 a lane, lane 9 is the second group's second: 160 + 6 + 20 = 186.
int LaneLayout::laneTop(int lane) const {
    int top = 0;
    int first = 0;
    for (const int size : groups_) {
        if (lane < first + size)
            return top + (lane - first) * laneHeight_;
        top += size * laneHeight_ + GroupGap;
        first += size;
    }
    return top;
}

int LaneLayout::lanesBottom() const {
    return heightFor(laneHeight_) - scaleHeight_;
}

} // namespace traceview
