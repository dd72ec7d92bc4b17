// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortBackend.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace io {

class SystemCalls;

// Each way has its row in the table of ways (PortWays.h).
enum class PortWay { Direct, Parport, Simulated };

// The way chosen at start-up to reach the hardware, and why the better ways were refused.
struct PortAccess {
    PortWay way = PortWay::Simulated;
    std::unique_ptr<PortBackend> backend;
    std::vector<std::string> refusals;
};

inline constexpr const char* ParportPath = "/dev/parport0";

// The kernel makes a claim of a device that another program holds wait until it is free;
// this is how long the program waits before it settles for the simulated receiver.
inline constexpr std::chrono::milliseconds ClaimWait{2000};

// Tries direct port instructions, then the parallel-port device, then settles for the
// simulated receiver.
PortAccess OpenPortAccess(SystemCalls& calls, const std::string& devicePath = ParportPath,
                          std::chrono::milliseconds claimWait = ClaimWait);

// Tries only the parallel-port device at the path (a second port, a PCIe card), then settles
// for the simulated receiver.
PortAccess OpenDeviceAccess(SystemCalls& calls, const std::string& devicePath,
                            std::chrono::milliseconds claimWait = ClaimWait);

// The simulated receiver, asked for: no hardware is tried, and nothing was refused.
PortAccess SimulatedAccess();

// The way the user asks for. None: the best there is, as OpenPortAccess tries them; Parport:
// only the device at the path; Simulated: no hardware at all. Direct is not offered on the
// command line; asked for, it means the best there is, as None does.
struct PortChoice {
    std::optional<PortWay> only;
    std::string devicePath = ParportPath;
};

// Opens the way asked for, as its row in the table of ways (PortWays.h) opens it.
PortAccess OpenChosenAccess(SystemCalls& calls, const PortChoice& choice);

// A short name of the way in use, for the window's status line.
std::string DescribeWay(PortWay way, const std::string& devicePath = ParportPath);

// The file the program runs from, for the notice's commands: its path, and whether only root can
// change it there (direct port access is taken from no other).
struct ProgramPlace {
    std::string path;
    bool onlyRootCanChange = false;
};

// Where the root-owned copy that the notice proposes goes.
inline constexpr const char* RootsCopy = "/usr/local/bin/dorvikel";

// What the user is told once when the real port could not be reached: which ways were tried,
// the system's reasons, and how to grant access (the capability on the program itself where
// only root can change it, otherwise on a root-owned copy). Empty when a real way is in use, or
// when none was tried.
std::string RefusalNotice(const PortAccess& access, const ProgramPlace& program,
                          const std::string& devicePath = ParportPath);

} // namespace io
