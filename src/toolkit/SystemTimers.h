// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TimerEngine.h"

class QObject;

namespace tk {

// The engine for real time on this thread's loop: the one that waits inside glib's main loop
// where Qt runs one, else the one woken through a timerfd. Owned by `parent` when given.
TimerEngine* NewSystemTimerEngine(QObject* parent = nullptr);

} // namespace tk
