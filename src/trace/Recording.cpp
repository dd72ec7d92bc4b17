// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recording.h"

#include <algorithm>

namespace trace {

// Reduces reads to changes, timed in milliseconds from the first read. add compares each read with
// the last port, byte and time and pushes what differs; addSent keeps the panel's writes in a list
// of their own on the same clock. Both lists drop from the front past the capacity, which is at
// least 1 so that the newest entry stays.
Recording::Recording(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void Recording::add(const MonitorSample& sample) {
    const auto port = static_cast<std::uint16_t>(sample.port & 0xFFFF);
    if (!started_) {
        started_ = true;
        origin_ = sample.time;
        lastMs_ = 0;
        push({0, port, sample.value, Mark::Level});
    } else {
        // A clock that stepped back (never on the monitor's own) is held at the last read.
        const std::int64_t ms = std::max(msOf(sample.time), lastMs_);
        if (ms > lastMs_ + 1) {
            // Reads at 10 and then 15 ms give a gap at 11 on the old port and a change at 15,
            // pushed even if the byte is the same, as it ends the gap.
            push({lastMs_ + 1, lastPort_, 0, Mark::Gap});
            push({ms, port, sample.value, port != lastPort_ ? Mark::Port : Mark::Level});
        } else if (port != lastPort_) {
            push({ms, port, sample.value, Mark::Port});
        } else if (sample.value != lastValue_) {
            push({ms, port, sample.value, Mark::Level});
        }
        lastMs_ = ms;
    }
    lastPort_ = port;
    lastValue_ = sample.value;
}

void Recording::addSent(const MonitorSample& sent) {
    const auto port = static_cast<std::uint16_t>(sent.port & 0xFFFF);
    if (started_)
        sentMs_ = std::max(msOf(sent.time), sentMs_);
    sent_.push_back({sentMs_, port, sent.value, Mark::Sent});
    while (sent_.size() > capacity_) {
        sent_.pop_front();
        ++sentDropped_;
    }
}

std::int64_t Recording::msOf(std::chrono::nanoseconds time) const {
    // floor rounds down on both sides of zero: 1.9 ms gives 1, -0.5 ms gives -1.
    return std::chrono::floor<std::chrono::milliseconds>(time - origin_).count();
}

void Recording::push(const Change& change) {
    changes_.push_back(change);
    while (changes_.size() > capacity_) {
        changes_.pop_front();
        ++dropped_;
    }
}

} // namespace trace
