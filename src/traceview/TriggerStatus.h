// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Recording.h"
#include "TraceTrigger.h"

#include <QString>

namespace traceview {

// The trigger's state as the window shows it: none set, waiting, armed on which lanes, or
// where it fired and on what; each with what to do next. Lanes are named for the port read
// at the time.
QString TriggerStatus(const TraceTrigger& trigger, const trace::Recording& recording);

} // namespace traceview
