// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceTrigger.h"

#include <algorithm>

namespace traceview {
namespace {

bool wants(TriggerEdge wanted, EdgeWay way) {
    return wanted == TriggerEdge::Either ||
           (way == EdgeWay::Rising ? wanted == TriggerEdge::Rising
                                   : wanted == TriggerEdge::Falling);
}

} // namespace

void TraceTrigger::choose(int lane, TriggerEdge edge, const trace::Recording& recording) {
    choices_[static_cast<std::size_t>(lane)] = edge;
    // Asked after the choice is stored, so the first lane chosen while following already counts as
    // armed, and edges recorded before the choice cannot fire it.
    if (state() == State::Armed)
        lookFromEnd(recording);
}

void TraceTrigger::setFollowing(bool following, const trace::Recording& recording) {
    // Only the turn from stopped to following rearms: a repeated call with true must not skip
    // changes still to be looked at.
    if (following && !following_) {
        firedMs_.reset();
        lookFromEnd(recording);
    }
    following_ = following;
}

void TraceTrigger::lookFromEnd(const trace::Recording& recording) {
    // Counted with the dropped changes, the position stays right as old ones go: 100 dropped and
    // 50 held give 150.
    next_ = recording.dropped() + recording.changes().size();
}

std::optional<std::int64_t> TraceTrigger::watch(const trace::Recording& recording) {
    const std::uint64_t dropped = recording.dropped();
    const std::uint64_t end = dropped + recording.changes().size();
    if (state() != State::Armed) {
        next_ = end;
        return std::nullopt;
    }
    // Changes dropped before they were looked at are passed over: from 90 with 100 dropped, it
    // starts at 100, index 0, where the subtraction would otherwise wrap.
    for (std::uint64_t at = std::max(next_, dropped); at < end; ++at) {
        const auto index = static_cast<std::size_t>(at - dropped);
        const Edges edges = EdgesSeenAt(recording, index);
        if ((edges.rising | edges.falling) == 0)
            continue;
        // Where one change has wanted edges on several lanes, the lowest lane is the one reported.
        for (int lane = 0; lane < 8; ++lane) {
            if ((((edges.rising | edges.falling) >> lane) & 1U) == 0)
                continue;
            const EdgeWay way =
                ((edges.rising >> lane) & 1U) != 0 ? EdgeWay::Rising : EdgeWay::Falling;
            if (wants(choice(lane), way)) {
                firedMs_ = recording.changes()[index].ms;
                firedLane_ = lane;
                firedWay_ = way;
                // Cleared here, so that the next setFollowing(true) counts as a new start and
                // resets firedMs_.
                following_ = false;
                next_ = end;
                return firedMs_;
            }
        }
    }
    next_ = end;
    return std::nullopt;
}

bool TraceTrigger::anyChosen() const {
    return std::any_of(choices_.begin(), choices_.end(),
                       [](TriggerEdge edge) { return edge != TriggerEdge::None; });
}

TraceTrigger::State TraceTrigger::state() const {
    // Tested first: a fired trigger stays Triggered even when every choice is then set to None.
    if (firedMs_)
        return State::Triggered;
    if (!anyChosen())
        return State::Off;
    return following_ ? State::Armed : State::Waiting;
}

} // namespace traceview
