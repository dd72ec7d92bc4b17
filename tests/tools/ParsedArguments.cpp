// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParsedArguments.h"

// Puts a program name in front of the arguments and hands them to the parser as argc and argv.
CommandLine ParseArguments(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "dorvikel");
    // The pointers are taken after the insert, which may move the strings, and are valid only
    // until this function returns.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}
