// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StationFile.h"

#include "StationNames.h"
#include "UserFileReading.h"
#include "UserFileWords.h"
#include "UserFileWriting.h"

namespace userfiles {

namespace {

// Turns the split lines of a file into a station table, and a table back into text. Reading from
// disk and parsing bytes both end in StationsOf(), so they keep the same rules; the first fault
// drops the whole table. Each line is cut at its first blank into a code and a name, and the name
// is checked against the stations above it.
bool blank(QChar c) {
    return c == u' ' || c == u'\t';
}

// The code at the start of a line, or what is wrong with it.
std::optional<int> code(const QString& word, QString& wrong) {
    // Compared with '0' to '9' directly, so digits of other scripts are refused.
    for (const QChar c : word)
        if (c < u'0' || c > u'9') {
            wrong = Words::tr("'%1' is not a tuning code: a line starts with a code from 0 to "
                              "255")
                        .arg(word);
            return std::nullopt;
        }
    // More than three digits count as 256 and are refused below. A number too large for toInt()
    // would otherwise come back as 0, which is a valid code. "007" is read as 7.
    const int value = word.size() > 3 ? 256 : word.toInt();
    if (value > 255) {
        wrong = Words::tr("the code %1 is outside 0 to 255").arg(word);
        return std::nullopt;
    }
    return value;
}

StationFileReading StationsOf(const UserFileReading& file, const QString& path) {
    // A missing file gives neither a table nor a fault text, so the caller can tell it from a bad
    // one.
    if (!file.found || file.fault)
        return {std::nullopt, file.fault.value_or(QString())};
    StationTable table;
    for (const UserLine& line : file.lines) {
        const auto fault = [&](const QString& what) {
            return StationFileReading{std::nullopt, LineFault(path, line.number, what)};
        };
        qsizetype end = 0;
        // The text is trimmed and not empty, so the code has at least one character. "58 Radio
        // One" stops at 2, giving the code 58 and the name "Radio One"; blanks inside the name
        // stay.
        while (end < line.text.size() && !blank(line.text[end]))
            ++end;
        QString wrong;
        const std::optional<int> stationCode = code(line.text.left(end), wrong);
        if (!stationCode)
            return fault(wrong);
        const QString name = line.text.mid(end).trimmed();
        if (name.isEmpty())
            return fault(Words::tr("the code %1 has no station's name after it").arg(*stationCode));
        // The table holds only the lines read so far, so of two equal names the later line gets
        // the fault.
        if (const std::optional<QString> nameFault = NameFault(name, table))
            return fault(*nameFault);
        // Checked before adding: the hundredth station is taken, the next one is a fault.
        if (table.size() == MostStations)
            return fault(Words::tr("more than %1 stations").arg(MostStations));
        table.append({name, *stationCode});
    }
    // A file of comments alone is a fault and not an empty list, so a table given back always has
    // a station in it.
    if (table.isEmpty())
        return {std::nullopt, FileFault(path, Words::tr("the file names no station"))};
    return {table, {}};
}

} // namespace

StationFileReading ReadStationFile(const QString& path) {
    // The text is only marked for translation here; it is translated, and %1 filled with 64, when
    // a file turns out too large.
    return StationsOf(ReadUserFile(path, LargestStationFile,
                                   QT_TRANSLATE_NOOP("userfiles", "the file is larger than %1 KiB, "
                                                                  "which no station list is")),
                      path);
}

StationFileReading ParseStationFile(const QByteArray& bytes, const QString& path) {
    return StationsOf(SplitUserFile(bytes, path), path);
}

QByteArray StationFileText(const StationTable& table) {
    // The leading '#' makes this line a comment when the file is read back.
    QByteArray text = "# DORVIKEL's stations: a tuning code from 0 to 255, blanks, the name.\n";
    for (const Station& station : table)
        text += QByteArray::number(station.code) + ' ' + station.name.toUtf8() + '\n';
    return text;
}

std::optional<QString> WriteStationFile(const QString& path, const StationTable& table) {
    return WriteUserFile(
        path, StationFileText(table),
        Words::tr("it is a symbolic link, and the panel never writes through one, so that a link "
                  "turned by someone else cannot lead the change onto another file; put a copy "
                  "of the list in the link's place, or name the list itself with --stations"));
}

} // namespace userfiles
