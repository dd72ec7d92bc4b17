// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Station.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace userfiles {

// The station list as a person writes it in any editor, in UTF-8: one station a line, the
// tuning code (0 to 255), blanks, then the name to the end of the line; a line whose first
// character that is not a blank is '#' is a comment; blank lines are ignored.
struct StationFileReading {
    std::optional<StationTable> table; // nothing when there is no file, or on a fault
    QString fault;                     // the file, the line and what is wrong; empty when none
};

// A list is a few hundred bytes: a file much larger is not one.
inline constexpr qint64 LargestStationFile = qint64{64} * 1024;

// No file at the path is no list and no fault; any fault leaves no list at all.
StationFileReading ReadStationFile(const QString& path);
StationFileReading ParseStationFile(const QByteArray& bytes, const QString& path);

QByteArray StationFileText(const StationTable& table);
// Replaces the file whole or not at all (a new file renamed over the old), making its folder
// when there is none; gives what went wrong, or nothing. A name that is a symbolic link is
// refused: the list it points to is not written, and the link stays.
std::optional<QString> WriteStationFile(const QString& path, const StationTable& table);

} // namespace userfiles
