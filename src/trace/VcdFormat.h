// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Recording.h"

class QIODevice;

namespace trace {

// The recording as an IEEE 1364 value change dump at the monitor's 1 ms: a scope for each port
// the monitor read ("port_888"), one wire a bit. Only the port being read has levels; the
// others' wires are x, as are the current port's through a gap and everything before the
// oldest change kept. The wire "gap" (scope "monitor") is 1 through a gap and the part
// dropped, so readers that show x as 0 still show where the levels are unknown. Each register
// the panel wrote has a scope of its own ("sent888", "sent890"), a wire a pin it drives, with the
// level the panel last sent there.
void WriteVcd(const Recording& recording, QIODevice& out);

} // namespace trace
