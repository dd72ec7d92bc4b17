// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "UserFileReading.h"
#include "UserFileWords.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace userfiles {

namespace {

// A settings file is a few lines: a file much larger is not one.
constexpr qint64 LargestSettingsFile = qint64{64} * 1024;

// Taken from the table of rows, so the fault message offers each setting there without a list of
// its own.
QString Examples() {
    QStringList examples;
    for (const SettingRow& row : SettingRows())
        examples << u'\'' + QString::fromUtf8(row.example) + u'\'';
    return examples.join(QStringLiteral(", "));
}

// A fault gives no setting at all.
SettingsReading Faulty(const QString& fault) {
    SettingsReading reading;
    reading.fault = fault;
    return reading;
}

SettingsReading SettingsOf(const UserFileReading& file, const QString& path) {
    // A file that is not there gives a reading with no settings and an empty fault: its absence is
    // not an error. Otherwise the fault's own words are passed on.
    if (!file.found || file.fault)
        return Faulty(file.fault.value_or(QString()));
    SettingsReading reading;
    QHash<QString, int> firstLine;
    for (const UserLine& line : file.lines) {
        const auto fault = [&](const QString& what) {
            return Faulty(LineFault(path, line.number, what));
        };
        // Only the first '=' divides name from value; later ones belong to the value.
        const qsizetype equals = line.text.indexOf(u'=');
        const QString name = line.text.left(equals).trimmed();
        const auto rows = SettingRows();
        const auto row = std::ranges::find_if(
            rows, [&](const SettingRow& each) { return name == QLatin1String(each.name); });
        // Without an '=', left(-1) returns the whole line, so a bare "start" would find its row;
        // the test of `equals` is what refuses it.
        if (equals < 0 || row == rows.end())
            return fault(Words::tr("'%1' is not a setting: a setting is a line such as %2")
                             .arg(line.text, Examples()));
        // The hash gives 0 for a name not met before, so this relies on line numbers starting
        // above 0.
        if (const int first = firstLine.value(name); first > 0)
            return fault(Words::tr("'%1' is set again (first on line %2)").arg(name).arg(first));
        // The row's function writes straight into `reading`. On a fault that reading is dropped
        // for a faulty one, so settings from earlier lines are not half applied.
        if (const QString wrong = row->take(line.text.mid(equals + 1).trimmed(), reading);
            !wrong.isEmpty())
            return fault(wrong);
        firstLine.insert(name, line.number);
    }
    return reading;
}

} // namespace

SettingsReading ReadSettingsFile(const QString& path) {
    return ReadSettingsText(path).reading;
}

SettingsText ReadSettingsText(const QString& path) {
    const UserFileBytes file =
        ReadUserFileBytes(path, LargestSettingsFile,
                          QT_TRANSLATE_NOOP("userfiles", "the file is larger than %1 KiB, "
                                                         "which no settings file is"));
    // For a missing file both the bytes and the fault are empty, which lets
    // CalibrationInUse::setPoint go on and write its first calibration.
    if (!file.found || file.fault)
        return {{}, Faulty(file.fault.value_or(QString()))};
    // Bytes and reading come from one read, so a caller that edits the bytes changes the very text
    // that was checked.
    return {file.bytes, ParseSettingsFile(file.bytes, path)};
}

SettingsReading ParseSettingsFile(const QByteArray& bytes, const QString& path) {
    return SettingsOf(SplitUserFile(bytes, path), path);
}

} // namespace userfiles
