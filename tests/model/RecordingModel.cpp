// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingModel.h"

#include <utility>

void RecordingModel::read(int port, int value, std::int64_t slot, std::int64_t ticks) {
    // The port box's number selects the port by its low 16 bits, and so it is kept.
    port &= 0xFFFF;
    if (!start_) {
        start_ = slot;
        changes_.push_back({0, port, value, RecordedChange::Level});
    } else {
        const std::int64_t ms = slot - *start_;
        // The next read is due at last_ + 1. After a first read with ticks 3, last_ is 2, so a
        // read at 5 ms records a gap at 3 on the old port and is then kept itself, even if its
        // byte is unchanged.
        if (ms > last_ + 1)
            changes_.push_back({last_ + 1, port_, 0, RecordedChange::Gap});
        if (port != port_)
            changes_.push_back({ms, port, value, RecordedChange::Port});
        else if (value != value_ || ms > last_ + 1)
            changes_.push_back({ms, port, value, RecordedChange::Level});
        last_ = ms;
    }
    last_ += ticks - 1;
    port_ = port;
    value_ = value;
}

void RecordingModel::sent(int port, int value, std::int64_t now) {
    if (start_)
        lastSent_ = std::max(now - *start_, lastSent_);
    sent_.push_back({lastSent_, port & 0xFFFF, value & 0xFF, RecordedChange::Sent});
}

std::vector<RecordedChange> RecordingModel::takeSent() {
    return std::exchange(sent_, {});
}

std::vector<RecordedChange> RecordingModel::take() {
    // Empties the list but leaves start_, last_, port_ and value_, so the next read is still
    // compared with the one before the take.
    return std::exchange(changes_, {});
}
