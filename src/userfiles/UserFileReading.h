// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace userfiles {

// A line of a user's file that says something: neither blank nor a comment.
struct UserLine {
    int number = 0;
    QString text; // trimmed
};

// What the user's plain-text files share: read whole within a size, UTF-8 throughout (a
// leading byte-order mark and Windows line ends allowed), a line whose first character that is
// not a blank is '#' a comment, blank lines ignored; a fault names the file and the line.
struct UserFileReading {
    bool found = false;           // false: there is no file at the path, which is no fault
    std::optional<QString> fault; // the file (and the line) and what is wrong
    QList<UserLine> lines;
};

// The file's bytes as they are, for a change that keeps every other line.
struct UserFileBytes {
    bool found = false;
    std::optional<QString> fault;
    QByteArray bytes;
};

// A plain file only, and never waited on: anything else at the path (a folder, a FIFO, a socket,
// a device) is the file's fault. tooLarge: what to say of a file over `largest` bytes, with %1
// for its size in KiB.
UserFileReading ReadUserFile(const QString& path, qint64 largest, const char* tooLarge);
UserFileBytes ReadUserFileBytes(const QString& path, qint64 largest, const char* tooLarge);
UserFileReading SplitUserFile(const QByteArray& bytes, const QString& path);

QString LineFault(const QString& path, int line, const QString& what);
QString FileFault(const QString& path, const QString& what);

} // namespace userfiles
