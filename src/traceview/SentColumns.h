// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LaneColumns.h"
#include "Recording.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace traceview {

// What the panel sent to one register within each column of the drawing, as pin levels (the
// port's inversions undone): the levels held and any taken on within it. Before the first byte
// sent there, the register's level is unknown.
std::vector<Column> SentColumnsOf(const trace::Recording& recording, std::uint16_t port,
                                  double leftMs, double msPerColumn, int count);

// The register's pin levels as last sent at a millisecond, none before its first byte.
std::optional<std::uint8_t> SentLevelsAt(const trace::Recording& recording, std::uint16_t port,
                                         std::int64_t ms);

} // namespace traceview
