// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MonitorSample.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>

namespace trace {

// What a change in the recording is.
enum class Mark : std::uint8_t {
    Level, // the byte changed, or the recording begins
    Port,  // the port box named another port; the byte is the new port's
    Gap,   // the monitor missed ticks from here: the level is unknown until the next change
    Sent,  // the panel wrote the byte to the port: a change of what the panel sent
};

// A change at a millisecond from the recording's start. The ports' numbers are kept as they
// select the port: in 16 bits.
struct Change {
    std::int64_t ms;
    std::uint16_t port;
    std::uint8_t value;
    Mark mark;
};

// The monitor's reads kept as changes only, so a steady port costs nothing. The monitor ticks
// every millisecond; a step of more than that between two reads is recorded as a gap, never as
// a steady level. Past the bound the oldest changes are dropped, each time one, and counted.
class Recording {
public:
    // An hour of one line toggling every millisecond: 3,600,000 changes, 16 bytes each.
    static constexpr std::size_t HourOfToggles = 3'600'000;

    explicit Recording(std::size_t capacity = HourOfToggles);

    void add(const MonitorSample& sample);
    // A byte the panel wrote to the data or the control register, at the moment it was written
    // (on the monitor's clock). Those written before the monitor's first read are kept at 0 ms:
    // the last of them to a register is its level at the start.
    void addSent(const MonitorSample& sent);

    const std::deque<Change>& changes() const { return changes_; }
    // What the panel sent, a change a write, in the order written; within the same bound,
    // counted apart.
    const std::deque<Change>& sent() const { return sent_; }
    std::uint64_t sentDropped() const { return sentDropped_; }
    // How many of the oldest changes were dropped to keep within the bound; the stretch before
    // the first change kept is unknown.
    std::uint64_t dropped() const { return dropped_; }
    // The millisecond after the last read or write: the recording's length.
    std::int64_t endMs() const { return changes_.empty() ? 0 : std::max(lastMs_, sentMs_) + 1; }

private:
    void push(const Change& change);
    std::int64_t msOf(std::chrono::nanoseconds time) const;

    std::size_t capacity_;
    std::deque<Change> changes_;
    std::uint64_t dropped_ = 0;
    bool started_ = false;
    std::chrono::nanoseconds origin_{0};
    std::int64_t lastMs_ = 0;
    std::uint16_t lastPort_ = 0;
    std::uint8_t lastValue_ = 0;
    std::deque<Change> sent_;
    std::uint64_t sentDropped_ = 0;
    std::int64_t sentMs_ = 0;
};

} // namespace trace
