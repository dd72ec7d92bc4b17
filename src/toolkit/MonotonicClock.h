// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TimerEngine.h"

namespace tk {

// The system's monotonic clock, which the real engines keep their deadlines on.
Nanos MonotonicNow();

} // namespace tk
