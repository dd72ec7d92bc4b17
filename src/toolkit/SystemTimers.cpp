// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemTimers.h"

#include "GlibTimerEngine.h"
#include "SystemTimerEngine.h"

namespace tk {

TimerEngine* NewSystemTimerEngine(QObject* parent) {
    if (GlibTimerEngine::CanRunHere())
        return new GlibTimerEngine(parent);
    return new SystemTimerEngine(parent);
}

} // namespace tk
