// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace traceview {

// The diagram's lanes from the top, in groups (a port's eight bits are one) with a gap between
// groups, and the time scale below the last lane. The lanes share the height there is, each
// between the least a name can be read in and the height they are drawn at by choice; given
// less than the least, they shrink further and the scale still keeps its place at the bottom.
// The canvas draws by it and each name is placed by it, so a name stands beside its own lane
// at any height.
class LaneLayout {
public:
    LaneLayout(std::vector<int> groups, int leastLaneHeight, int scaleHeight);

    int laneCount() const { return laneCount_; }
    // All lanes at the least height, or at their chosen one, with the gaps and the scale.
    int leastHeight() const;
    int preferredHeight() const;

    void fit(int height);
    int laneTop(int lane) const;
    int laneHeight() const { return laneHeight_; }
    // Just below the last lane: where the scale begins.
    int lanesBottom() const;
    int scaleHeight() const { return scaleHeight_; }

    // Drawn by choice; a smaller lane still shows a level's step clearly.
    static constexpr int PreferredLaneHeight = 28;
    static constexpr int GroupGap = 6;

private:
    int heightFor(int laneHeight) const;

    std::vector<int> groups_;
    int laneCount_ = 0;
    int leastLaneHeight_;
    int scaleHeight_;
    int laneHeight_;
};

} // namespace traceview
