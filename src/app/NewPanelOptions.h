// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// The options that set up a new panel (its port, its station list, its recording, its trace
// window at start), which a panel already running cannot take. The command line, --help and
// the running panel's refusal are built from this table; the manual pages are checked against
// it.
struct NewPanelOption {
    const char* name;      // the long option
    const char* valueName; // its value in --help, translated under "CommandLine"; nullptr: a flag
    const char* help;      // for --help, translated under "CommandLine"
};

std::span<const NewPanelOption> NewPanelOptions();
// The row of an option in the table; every caller names one that is there (a missing one
// throws std::logic_error).
const NewPanelOption& NewPanelOptionOf(std::string_view name);
