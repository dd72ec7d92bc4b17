// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>

namespace seam {

// The row of one of the program's tables (the commands, the new panel's options, the ways to
// the port, the trace formats) whose key is the value: key is the row's member, or a function
// of the row. A caller names a row the table holds, so a missing one is the program's own
// fault, thrown as such.
template <typename Row, typename Value, typename Key>
const Row& RowOf(std::span<const Row> rows, const Value& value, Key key) {
    const auto row = std::ranges::find_if(
        rows, [&](const Row& each) { return std::invoke(key, each) == value; });
    if (row == rows.end())
        throw std::logic_error("a table lacks the row its caller names");
    return *row;
}

} // namespace seam
