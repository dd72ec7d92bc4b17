// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Recording.h"
#include "VcdWriter.h"

class QIODevice;

namespace trace {

// The recording as a value change dump (VcdWriter) with a scope for each port the monitor read,
// in the order of their first reads, and one for each register the panel wrote ("sent888",
// "sent890"), a wire a pin it drives at the level last sent there. The current port's wires are
// x through a gap, unless the gaps are held, and everything is x before the oldest change kept;
// the wire "gap" is 1 through both, so readers that show x as 0 still show where the levels are
// unknown.
void WriteVcd(const Recording& recording, QIODevice& out, GapLevels gaps = GapLevels::Unknown);

} // namespace trace
