// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedFolder.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace userfiles {
namespace {

// Looks at who owns a folder and at its mode bits, first for the folder the path names, then for
// the one its links lead to, and gives the first that another user could write. For an ordinary
// user a root-owned folder of mode 1777 counts: it is sticky, but not the user's own.
bool othersCanWrite(const QString& folder) {
    struct stat info = {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    const uid_t user = ::getuid();
    if ((info.st_mode & S_ISVTX) != 0 && info.st_uid == user)
        return false;
    return (info.st_uid != user && info.st_uid != 0) || (info.st_mode & S_IWOTH) != 0 ||
           ((info.st_mode & S_IWGRP) != 0 && info.st_gid != ::getgid());
}

} // namespace

QString FolderOthersCanWrite(const QString& path) {
    const QFileInfo named(path);
    // Empty when nothing exists at the path, which leaves only the named folder to look at.
    const QString target = named.canonicalFilePath();
    for (const QString& folder :
         {named.absolutePath(), target.isEmpty() ? QString() : QFileInfo(target).absolutePath()})
        if (!folder.isEmpty() && othersCanWrite(folder))
            return folder;
    return {};
}

} // namespace userfiles
