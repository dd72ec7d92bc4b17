// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace remote {

struct CommandRow;

// A tuning code is the byte the data register takes.
inline constexpr bool IsTuningCode(int code) {
    return code >= 0 && code <= 255;
}

// One command as given: the call of the Panel interface a running panel gets for it, which a
// new panel carries out itself through the command's row.
struct CommandCall {
    const CommandRow* command;
    QString method;
    QVariant argument;
};

// What the command line asks the panel to do, through the running one or a new one, in the
// command table's order. On and off are states: a panel already in that state is left as it is.
struct Commands {
    std::vector<CommandCall> calls;

    bool any() const { return !calls.empty(); }
};

} // namespace remote
