// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TimerEngine.h"

namespace tk {

// A clock that moves only when told, for tests and benchmarks that must not wait.
class ManualTimerEngine : public TimerEngine {
public:
    Nanos now() const override { return now_; }

    // Moves the clock on and fires what has fallen due, each timer once however late it is.
    void advance(Nanos by);
    // Moves the clock to each deadline in turn up to `by`, as an idle event loop would.
    void advanceStepwise(Nanos by);

    std::optional<Nanos> nextWake() const { return wake_; }

protected:
    void wakeAt(std::optional<Nanos> deadline, Nanos) override { wake_ = deadline; }

private:
    Nanos now_{0};
    std::optional<Nanos> wake_;
};

} // namespace tk
