// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortAccess.h"

#include <span>
#include <string>

namespace io {

class SystemCalls;

// One way to the port. Adding a way is adding its PortWay and its row here; the command line,
// the status line's name and the opening come from the row, and a test holds both manual
// pages' and the hardware page's lists of ways to the table.
struct PortWayRow {
    PortWay way;
    // The command line's option that asks for this way alone (one of the new panel's options);
    // nullptr: none asks for it, it is tried as the best there is.
    const char* option;
    // Whether the option's value is the device the way opens.
    bool optionNamesDevice;
    // A short name of the way, for the window's status line.
    std::string (*name)(const std::string& devicePath);
    // Opens the way, or settles for what is left when it is refused.
    PortAccess (*open)(SystemCalls& calls, const std::string& devicePath);
};

// The ways, best first: the order they are tried in and listed in.
std::span<const PortWayRow> PortWays();
const PortWayRow& PortWayOf(PortWay way);

} // namespace io
