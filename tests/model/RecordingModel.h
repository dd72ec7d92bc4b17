// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PanelObservation.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

// The recording of the monitor's reads as the trace is meant to keep it, written out plainly:
// the first read starts it at 0 ms; after that only a change is kept, at its millisecond from
// the start: another byte (a level), another port (a port mark, with the new port's byte), or,
// where ticks were missed, a gap at the millisecond after the last read and then the read that
// ends it.
class RecordingModel {
public:
    // A read of the monitor at its tick's slot, in ms on the model's clock, and the same read
    // again at each of the next ticks - 1 milliseconds.
    void read(int port, int value, std::int64_t slot, std::int64_t ticks = 1);
    // A byte the panel wrote at a moment on the model's clock: at its millisecond from the start,
    // or at 0 before the first read; never before the last byte sent.
    void sent(int port, int value, std::int64_t now);
    // The changes kept since the last take.
    std::vector<RecordedChange> take();
    std::vector<RecordedChange> takeSent();
    // The millisecond after the last read or byte sent; 0 before the first read.
    std::int64_t endMs() const { return start_ ? std::max(last_, lastSent_) + 1 : 0; }

private:
    std::vector<RecordedChange> changes_;
    std::vector<RecordedChange> sent_;
    std::int64_t lastSent_ = 0;
    std::optional<std::int64_t> start_;
    std::int64_t last_ = 0;
    int port_ = 0;
    int value_ = 0;
};
