// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortAccess.h"

#include <optional>
#include <string>
#include <vector>

namespace io {

class SystemCalls;

// A parallel port as the kernel describes it under /proc/sys/dev/parport.
struct KnownPort {
    std::string name;   // parport0
    unsigned long base; // the data register's address
    std::string modes;  // PCSPP,TRISTATE,EPP... as the kernel words them
    std::string device; // /dev/parport0
};

// The ports the kernel knows, by number; nothing (std::nullopt) where it tells nothing (no
// parport module), which is not the same as knowing none.
std::optional<std::vector<KnownPort>> KernelParports(SystemCalls& calls);

// What the builder should know before the direct way drives the first port's addresses: no
// port there (a PCIe card elsewhere, or none at all), or a bidirectional one that Power's bit 5
// turns into inputs. Nothing for the other ways, nor where the kernel tells nothing.
std::vector<std::string> PortWarnings(PortWay way,
                                      const std::optional<std::vector<KnownPort>>& ports);

// The warnings as the user is told them once, beside the panel and on standard error; empty
// when there are none.
std::string WarningNotice(const std::vector<std::string>& warnings);

// A port's address as the builder reads it: "0x378 (888)".
std::string Address(unsigned long base);

} // namespace io
