// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Commands.h"
#include "Messages.h"

#include <QString>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace remote {

class Player;

// One thing the panel can be told from outside its window: a command line option, the method
// of the Panel bus interface it becomes, or both. Adding a command is adding its row here, its
// slot in PanelAdaptor (moc declares the bus methods, so the interface's description holds
// them to the table) and its test; the command line, --help, the hand-over, a new panel's
// carrying out and the manual pages are built from this table or checked against it.
struct CommandRow {
    const char* option;    // the long option
    const char* valueName; // the option's value in --help; nullptr for a flag
    const char* help;      // for --help, translated under "remote"
    const char* busMethod; // the org.dorvikel.dorvikel.Panel method a running panel is called by
    // The option of a later command that cannot go with this one (both set the same thing);
    // nullptr: none.
    const char* excludes;
    // The call the option's value asks for, or the mistake to report (without the program's
    // name).
    std::variant<CommandCall, QString> (*read)(const CommandRow& row, const QString& value);
    // The handler: carries out the call in this panel, as the bus method does for a second
    // start. Gives the mistake that stops the commands after it; says what the user is told.
    std::optional<QString> (*carryOut)(const Player& player, const CommandCall& call,
                                       const Say& say);
};

std::span<const CommandRow> CommandRows();
// The row of an option in the table; every caller names one that is there (a missing one
// throws std::logic_error).
const CommandRow& CommandOf(std::string_view option);
QString BusMethodOf(std::string_view option);

} // namespace remote
