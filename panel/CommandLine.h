#pragma once

#include <QString>

// What the command line asks for. It is read before anything else happens, so --help,
// --version and mistakes are answered without a display, a port or a capability.
struct CommandLine {
    enum class Port { Automatic, Device, Simulated };

    bool exitNow = false; // answered already (help, version, a mistake): end with exitCode
    int exitCode = 0;
    Port port = Port::Automatic;
    QString devicePath;
};

// Exit status for a mistake on the command line, as for any command-line program.
inline constexpr int UsageError = 2;

// Reads argv; prints the help or the version on standard output, or a mistake and the usage
// line on standard error. Qt's own options (-platform, -style...) are left to the application.
CommandLine ParseCommandLine(int argc, char** argv);
