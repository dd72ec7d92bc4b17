// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PanelActions.h"
#include "PanelObservation.h"

#include <array>
#include <cstdint>
#include <optional>

// The trace window's trigger as it is meant to work, written out plainly: each lane waits for
// the edge chosen in its menu (TriggerEdges), and the first recorded after the choice stops the
// view, once. An edge is the pin's level changing between two reads of one port, the read
// after a gap set against the last read before it; a port mark is none. End follows the port
// again, which clears what fired and waits anew for what is recorded from then on.
class TriggerModel {
public:
    void choose(int lane, int edge) { choices_[static_cast<std::size_t>(lane)] = edge; }
    void follow();
    // The recording's changes, in order, as they are kept.
    void see(const RecordedChange& change);

    std::optional<std::int64_t> firedMs() const { return fired_; }
    bool armed() const;

private:
    std::array<int, 8> choices_{};
    std::optional<RecordedChange> last_;
    // The change before the last gap.
    std::optional<RecordedChange> beforeGap_;
    std::optional<std::int64_t> fired_;
};
