// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>
#include <string_view>

namespace remote {

// One thing the panel can be told from outside its window: a command line option, the method
// of the Panel bus interface it becomes, or both. Adding a command is adding its row here, its
// handler and its test; the command line, --help, the hand-over, the manual pages and the
// interface's description are built from this table or checked against it.
struct CommandRow {
    const char* option;    // the long option
    const char* valueName; // the option's value in --help; nullptr for a flag
    const char* help;      // for --help, translated under "remote"
    const char* busMethod; // the org.dorvikel.dorvikel.Panel method a running panel is called by
};

std::span<const CommandRow> CommandRows();
// The row of an option in the table; every caller names one that is there (a missing one
// throws std::logic_error).
const CommandRow& CommandOf(std::string_view option);
QString BusMethodOf(std::string_view option);

} // namespace remote
