// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScopedSwap.h"

#include <string>

namespace io {

// Something the user should know that stops nothing (the receiver's state could not be kept,
// say). The application names who says it, so that it reaches the terminal in the terminal's
// own encoding; without anyone named it goes to standard error as it is. A failure to keep the
// receiver's lines is said from the thread that writes them (KeptWrites), so whoever is named
// must be safe to call from any thread, and reach no window.
using Remarker = void (*)(const std::string& text);

// The one in use; nullptr is standard error. Changed only through ScopedRemarker.
Remarker& RemarkerSetting();
using ScopedRemarker = seam::ScopedSwap<Remarker, &RemarkerSetting>;

void Remark(const std::string& text);

} // namespace io
