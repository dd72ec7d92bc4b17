// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace userfiles {

// Writes one of the user's files whole, the program's one way (a new file beside the name,
// synced, renamed over it), making its folder if need be and refusing a link at its name. What
// went wrong, if anything: `linkRefused` where a link stands at the name, else the system's
// reason; the file is then as it was.
std::optional<QString> WriteUserFile(const QString& path, const QByteArray& bytes,
                                     const QString& linkRefused);

} // namespace userfiles
