// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsWrite.h"

#include "FileWriter.h"
#include "UserFileWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <cstring>

namespace userfiles {

namespace {

bool setsName(const QByteArray& line, const QByteArray& name) {
    const QByteArray text = line.trimmed();
    const qsizetype equals = text.indexOf('=');
    return equals > 0 && !text.startsWith('#') && text.left(equals).trimmed() == name;
}

} // namespace

QByteArray WithSetting(const QByteArray& file, const QString& name, const QString& value) {
    const QByteArray key = name.toUtf8();
    const QByteArray line = key + " = " + value.toUtf8();
    QList<QByteArray> lines = file.split('\n');
    for (QByteArray& each : lines) {
        // A byte-order mark stays where it was, before the first line.
        const bool marked = &each == &lines.first() && each.startsWith("\xEF\xBB\xBF");
        if (!setsName(marked ? each.mid(3) : each, key))
            continue;
        each = (marked ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + line +
               (each.endsWith('\r') ? "\r" : "");
        return lines.join('\n');
    }
    QByteArray changed = file;
    if (!changed.isEmpty() && !changed.endsWith('\n'))
        changed += '\n';
    return changed + line + '\n';
}

std::optional<QString> WriteSettingsFile(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return Words::tr("the folder %1 could not be made").arg(folder);
    const int error = filewrite::WriteWholeFile(
        QFile::encodeName(path).toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        filewrite::LinkAtName::Refuse);
    if (error == ELOOP)
        return Words::tr("it is a symbolic link, and the panel never writes through one: put a "
                         "copy of the settings in the link's place");
    if (error != 0)
        return QString::fromLocal8Bit(std::strerror(error));
    return std::nullopt;
}

} // namespace userfiles
