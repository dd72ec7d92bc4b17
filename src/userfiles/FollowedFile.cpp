// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FollowedFile.h"

#include <QFileInfo>

namespace userfiles {

FollowedFile::FollowedFile(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FollowedFile::changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FollowedFile::changed);
}

void FollowedFile::follow(const QString& path) {
    // A folder not made yet is seen being made from the nearest one there; once it is there,
    // that one is no longer followed.
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo::exists(folder)) {
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
            break;
        folder = up;
    }
    for (const QString& watched : watcher_.directories())
        if (watched != folder)
            watcher_.removePath(watched);
    for (const QString& watched : {folder, path})
        if (QFileInfo::exists(watched) && !watcher_.files().contains(watched) &&
            !watcher_.directories().contains(watched))
            watcher_.addPath(watched);
}

} // namespace userfiles
