// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace userfiles {

// A file of the user's in the desktop's configuration folder: $XDG_CONFIG_HOME/dorvikel/NAME,
// or ~/.config/dorvikel/NAME when that is unset or not an absolute path.
QString ConfigFilePath(const QString& name);

} // namespace userfiles
