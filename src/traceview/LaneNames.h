// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace traceview {

// A bit of the port as the display's tooltip names it: "pin 11 BUSY" for a bit with a DB-25
// pin behind it on the port's three registers, "bit 3" for any other.
QString LaneName(int port, int bit);

// The bits the port inverts, so that a byte XOR these gives the pins' levels (1 = high).
std::uint8_t InvertedBits(int port);

// A lane's level as a screen reader says it; no level is a stretch the monitor did not read.
QString LevelWord(std::optional<bool> high);

} // namespace traceview
