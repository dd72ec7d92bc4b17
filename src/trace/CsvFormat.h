// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Recording.h"

class QIODevice;

namespace trace {

// The recording as comma-separated values, a row a change: "time_ms,port,value,mark", the
// value in decimal as the display shows it. The mark is empty for a change of level, "port"
// where the port box named another port, "gap" where the monitor missed ticks (no value: it is
// unknown until the next row), "sent" where the panel wrote the value to the port (the data or the
// control register), "dropped" on a first row at 0 when the oldest part was dropped,
// and "end" on the last row, at the recording's length.
void WriteCsv(const Recording& recording, QIODevice& out);

} // namespace trace
