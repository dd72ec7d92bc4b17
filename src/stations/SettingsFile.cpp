// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "UserFile.h"
#include "Words.h"

#include <QRegularExpression>

namespace stations {

namespace {

// A settings file is a few lines: a file much larger is not one.
constexpr qint64 LargestSettingsFile = qint64{64} * 1024;

// Checks the lines in order and stops at the first fault, which drops a carrier already read. A
// missing file, like one with no setting lines, gives neither carrier nor fault; a file that was
// read with a fault passes that fault on.
SettingsReading SettingsOf(const UserFileReading& file, const QString& path) {
    if (!file.found || file.fault)
        return {std::nullopt, file.fault.value_or(QString())};
    static const QRegularExpression carrierValue(
        QStringLiteral(R"(^pin\s+([0-9]+)\s+(high|low)$)"));
    SettingsReading reading;
    int carrierLine = 0;
    for (const UserLine& line : file.lines) {
        const auto fault = [&](const QString& what) {
            return SettingsReading{std::nullopt, LineFault(path, line.number, what)};
        };
        // Without '=' the index is -1 and left gives the whole line, so a bare 'carrier' would
        // pass as the name; the test for a negative index refuses it.
        const qsizetype equals = line.text.indexOf(u'=');
        const QString name = line.text.left(equals).trimmed();
        if (equals < 0 || name != QLatin1String("carrier"))
            return fault(Words::tr("'%1' is not a setting: the one setting is 'carrier = pin 10 "
                                   "high'")
                             .arg(line.text));
        if (carrierLine > 0)
            return fault(Words::tr("the carrier is set again (first on line %1)").arg(carrierLine));
        const QString value = line.text.mid(equals + 1).trimmed();
        const QRegularExpressionMatch match = carrierValue.match(value);
        if (!match.hasMatch())
            return fault(
                Words::tr("the carrier is 'pin N high' or 'pin N low', not '%1'").arg(value));
        // Three digits or more count as pin 0, which the next test refuses, so 'pin 010 high' is a
        // fault although toInt would make it 10.
        const int pin = match.captured(1).size() > 2 ? 0 : match.captured(1).toInt();
        if (pin != 10 && pin != 11 && pin != 12 && pin != 13 && pin != 15)
            return fault(Words::tr("pin %1 is not a status pin: the carrier is on pin 10, 11, "
                                   "12, 13 or 15")
                             .arg(match.captured(1)));
        // 'carrier = pin 12 low' gives pin 12 and false.
        reading.carrier = CarrierPin{pin, match.captured(2) == QLatin1String("high")};
        carrierLine = line.number;
    }
    return reading;
}

} // namespace

// QT_TRANSLATE_NOOP only marks the text for translation, so it is handed on untranslated.
SettingsReading ReadSettingsFile(const QString& path) {
    return SettingsOf(ReadUserFile(path, LargestSettingsFile,
                                   QT_TRANSLATE_NOOP("stations", "the file is larger than %1 KiB, "
                                                                 "which no settings file is")),
                      path);
}

// Applies the same rules to bytes already in memory; path names the file in the faults of its
// lines.
SettingsReading ParseSettingsFile(const QByteArray& bytes, const QString& path) {
    return SettingsOf(SplitUserFile(bytes, path), path);
}

} // namespace stations
