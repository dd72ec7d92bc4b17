// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace io {

// Gives up every capability the process holds (effective, permitted, inheritable and
// ambient). Access already granted (the I/O permission bitmap, an open device) stays.
// Throws when the system refuses, so that the program never runs with more than it needs.
void DropAllCapabilities();

} // namespace io
