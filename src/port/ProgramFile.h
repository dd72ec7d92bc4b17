// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortAccess.h"

#include <optional>
#include <string>

namespace io {

class SystemCalls;

// Why direct port access must not be taken from the file this process runs, or nothing when
// only root can change that file. A file capability stays on a file its owner changes through
// a shared mapping, so a capability on a file a user owns, or can write, gives that user every
// port; a file in a folder a user can change can be renamed away and another put at its name,
// which the next setcap on that name (after an upgrade, say) would then grant. So the file and
// every folder above it must be owned by root and writable by root alone.
std::optional<std::string> ProgramFileFault(SystemCalls& calls);

// This program's file, for the refusal notice.
ProgramPlace ThisProgram(SystemCalls& calls);

} // namespace io
