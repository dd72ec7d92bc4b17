// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LaneColumns.h"
#include "Recording.h"
#include "SentBlocks.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace traceview {

// What the panel sent to one register within each column of the drawing, as pin levels (the
// port's inversions undone): the levels held and any taken on within it; a run of writes
// within one column is read from `blocks` where they sum it up. Before the first byte sent
// there, the register's level is unknown.
std::vector<Column> SentColumnsOf(const trace::Recording& recording, const SentBlocks& blocks,
                                  std::uint16_t port, double leftMs, double msPerColumn, int count);

// The register's pin levels as last sent at a millisecond, none before its first byte.
std::optional<std::uint8_t> SentLevelsAt(const trace::Recording& recording,
                                         const SentBlocks& blocks, std::uint16_t port,
                                         std::int64_t ms);

} // namespace traceview
