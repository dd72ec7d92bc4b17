// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManualTimerEngine.h"

namespace tk {

// Moves a clock by hand and dispatches the timers that are due, either after one jump or at each
// deadline on the way.
void ManualTimerEngine::advance(Nanos by) {
    now_ += by;
    dispatchDue();
}

void ManualTimerEngine::advanceStepwise(Nanos by) {
    const Nanos end = now_ + by;
    while (wake_ && *wake_ <= end) {
        // A deadline already past leaves the clock where it is, so time does not run backwards.
        now_ = std::max(now_, *wake_);
        dispatchDue();
    }
    now_ = end;
}

} // namespace tk
