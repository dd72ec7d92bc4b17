// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserFileWriting.h"

#include "FileWriter.h"
#include "UserFileWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace userfiles {

// Makes the folder first, then hands the bytes to the whole-file writer and turns its error number
// into words; no value means the file was written. Links are refused at the name, and the caller
// supplies the words for that case.
std::optional<QString> WriteUserFile(const QString& path, const QByteArray& bytes,
                                     const QString& linkRefused) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return Words::tr("the folder %1 could not be made").arg(folder);
    // The view borrows the bytes without copying them, and its explicit size lets zero bytes
    // through.
    const int error = filewrite::WriteWholeFile(
        QFile::encodeName(path).toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        filewrite::LinkAtName::Refuse);
    // Picked out before the general case, since the system's own text for ELOOP would not tell the
    // user what to do.
    if (error == ELOOP)
        return linkRefused;
    if (error != 0)
        return QString::fromLocal8Bit(std::strerror(error));
    return std::nullopt;
}

} // namespace userfiles
