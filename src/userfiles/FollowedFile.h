// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace userfiles {

// A user's file followed while the panel runs: changed() whenever the file or its folder
// changes, so that the file is read again. The folder too: an editor that saves by renaming a
// new file over the old one ends the watch on the old file, and a file made anew is seen only
// there. A folder not made yet is followed from the nearest folder above it that is there.
class FollowedFile : public QObject {
    Q_OBJECT

public:
    explicit FollowedFile(QObject* parent = nullptr);

    // Follows this file from now on; again after each reading, since the file may be new.
    void follow(const QString& path);

signals:
    void changed();

private:
    QFileSystemWatcher watcher_;
};

} // namespace userfiles
