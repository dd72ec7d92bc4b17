// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsWrite.h"

#include "UserFileWords.h"
#include "UserFileWriting.h"

#include <QList>

namespace userfiles {

namespace {

// Edits the settings as raw bytes, so that lines not concerned pass through untouched.
// WithSetting() looks for the first line that sets the name and swaps it, or adds one at the end;
// its result is what WriteSettingsFile() is given to store.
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
        // The mark is cut off for the comparison only; left on, it would count as part of the name
        // and the first line would never match.
        if (!setsName(marked ? each.mid(3) : each, key))
            continue;
        // Splitting at '\n' leaves the '\r' of a Windows line end on the line, so it has to be put
        // back by hand.
        each = (marked ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + line +
               (each.endsWith('\r') ? "\r" : "");
        return lines.join('\n');
    }
    QByteArray changed = file;
    // Without this the new setting would run on from an unended last line: "a = 1" with b set to 2
    // becomes "a = 1\nb = 2\n".
    if (!changed.isEmpty() && !changed.endsWith('\n'))
        changed += '\n';
    return changed + line + '\n';
}

std::optional<QString> WriteSettingsFile(const QString& path, const QByteArray& bytes) {
    return WriteUserFile(path, bytes,
                         Words::tr("it is a symbolic link, and the panel never writes through "
                                   "one: put a copy of the settings in the link's place"));
}

} // namespace userfiles
