// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CommandLine.h"

#include <string>
#include <vector>

// The command line as the program reads it, from these arguments after its name.
CommandLine ParseArguments(std::vector<std::string> arguments);
