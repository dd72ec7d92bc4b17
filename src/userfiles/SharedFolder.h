// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace userfiles {

// The folder, among those that hold the file at `path` (the one it is named in, and the one
// the name leads to through its links), that another user can write: writable by others, by a
// group that is not the user's own, or owned by another user than root. A folder that is sticky
// and the user's own is not counted: no one else can replace a file of the user's there.
// Empty when there is none.
QString FolderOthersCanWrite(const QString& path);

} // namespace userfiles
