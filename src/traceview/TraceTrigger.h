// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LaneEdges.h"
#include "Recording.h"

#include <array>
#include <cstdint>
#include <optional>

namespace traceview {

// What a lane's edge must be to stop the view.
enum class TriggerEdge : std::uint8_t { None, Rising, Falling, Either };

// A logic analyser's trigger over the recording: each lane may wait for a rising, a falling or
// either edge, and the first such edge recorded while armed fires it, once; after missed
// ticks, the first read that shows the pin went that way within them does. It is armed while
// the view follows the port and some lane waits, looking only at what is recorded from then
// on; firing stops the view, and following again arms it anew.
class TraceTrigger {
public:
    enum class State : std::uint8_t {
        Off,       // no lane waits for an edge
        Waiting,   // the view is stopped by the user: nothing fires until it follows again
        Armed,     // the next chosen edge fires it
        Triggered, // it fired at firedMs(), on firedLane()
    };

    TriggerEdge choice(int lane) const { return choices_[static_cast<std::size_t>(lane)]; }
    // A lane's choice; while armed, only what is recorded from now on can fire it.
    void choose(int lane, TriggerEdge edge, const trace::Recording& recording);
    // Armed from the recording's end while the view follows; disarmed while it does not.
    void setFollowing(bool following, const trace::Recording& recording);

    // Looks at what was recorded since the last look; the millisecond of the edge that fired
    // the trigger, if one did now.
    std::optional<std::int64_t> watch(const trace::Recording& recording);

    State state() const;
    std::optional<std::int64_t> firedMs() const { return firedMs_; }
    int firedLane() const { return firedLane_; }
    EdgeWay firedWay() const { return firedWay_; }

private:
    bool anyChosen() const;
    void lookFromEnd(const trace::Recording& recording);

    std::array<TriggerEdge, 8> choices_{};
    bool following_ = true;
    // The first change not looked at, counted among all the recording ever made.
    std::uint64_t next_ = 0;
    std::optional<std::int64_t> firedMs_;
    int firedLane_ = 0;
    EdgeWay firedWay_ = EdgeWay::Rising;
};

} // namespace traceview
