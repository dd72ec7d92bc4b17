// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Commands.h"
#include "PortAccess.h"
#include "VcdWriter.h"

#include <QString>
#include <QStringList>
#include <string>

// What the command line asks for. It is read before anything else happens, so --help,
// --version and mistakes are answered without a display, a port or a capability.
struct CommandLine {
    bool exitNow = false; // answered at once (help, version, a mistake): print, end with exitCode
    int exitCode = 0;
    QString answer; // for standard output with exit code 0, else for standard error
    // --device's path is kept as the bytes given: it need not be text in the locale's encoding.
    io::PortChoice port;
    bool diagnose = false;      // --diagnose: report on the port and end, without a window
    QString stationsPath;       // --stations, or the station list in the configuration folder
    bool stationsGiven = false; // --stations itself
    QString recordPath;         // --record: the monitor's reads saved there at close
    trace::GapLevels recordGaps = trace::GapLevels::Unknown; // --record-gaps
    bool trace = false;          // --trace: the trace window opened at start
    QStringList newPanelOptions; // those given of the options only a new panel takes
    remote::Commands commands;   // for the running panel, or the new one
};

// --record's name for standard output: the dump written there as the reads come.
inline constexpr QStringView RecordToStandardOutput = u"-";

// Exit status for a mistake on the command line, as for any command-line program.
inline constexpr int UsageError = 2;

// Reads argv; the answer is the help, the version, or a mistake with the usage line, in the
// language of the translations installed. Qt's own options (-platform, -style...) are left to
// the application.
CommandLine ParseCommandLine(int argc, char** argv);
