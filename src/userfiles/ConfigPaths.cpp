// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigPaths.h"

#include <QDir>

namespace userfiles {

// Builds the path only, creating nothing; an unset variable reads as an empty string, which is not
// absolute and so takes the fallback.
QString ConfigFilePath(const QString& name) {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/dorvikel/") + name;
}

} // namespace userfiles
