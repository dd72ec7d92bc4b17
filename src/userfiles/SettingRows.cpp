// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calibration.h"
#include "SettingsFile.h"
#include "UserFileWords.h"

#include <QRegularExpression>
#include <array>

namespace userfiles {

namespace {

// Defines the settings a file may hold, as a table of name, example line and the function that
// takes the value. The reader looks a row up by name and calls its function, which either fills
// its own field of `into` and returns an empty string, or returns the fault in words and leaves
// `into` untouched. A further setting needs such a function and a row.
QString TakeCarrier(const QString& value, SettingsReading& into) {
    static const QRegularExpression carrierValue(
        QStringLiteral(R"(^pin\s+([0-9]+)\s+(high|low)$)"));
    const QRegularExpressionMatch match = carrierValue.match(value);
    if (!match.hasMatch())
        return Words::tr("the carrier is 'pin N high' or 'pin N low', not '%1'").arg(value);
    // More than two digits become 0, which the test below refuses, so a number too long for toInt
    // never reaches it; the message still quotes the digits as written.
    const int pin = match.captured(1).size() > 2 ? 0 : match.captured(1).toInt();
    if (pin != 10 && pin != 11 && pin != 12 && pin != 13 && pin != 15)
        return Words::tr("pin %1 is not a status pin: the carrier is on pin 10, 11, 12, 13 or 15")
            .arg(match.captured(1));
    into.carrier = CarrierPin{pin, match.captured(2) == QLatin1String("high")};
    return {};
}

QString TakeCalibration(const QString& value, SettingsReading& into) {
    auto calibration = Calibration::Parse(value);
    if (const auto* fault = std::get_if<QString>(&calibration))
        return *fault;
    into.calibration = std::get<Calibration>(std::move(calibration));
    return {};
}

QString TakeStart(const QString& value, SettingsReading& into) {
    static const QRegularExpression asLeft(QStringLiteral(R"(^as\s+left$)"));
    if (!asLeft.match(value).hasMatch())
        return Words::tr("the start is 'as left', not '%1': without the line the panel starts "
                         "as its window is defined")
            .arg(value);
    into.startAsLeft = true;
    return {};
}

constexpr std::array Rows{
    SettingRow{"carrier", "carrier = pin 10 high", TakeCarrier},
    SettingRow{"calibration", "calibration = 12:100.2 57:101.4 231:104.8", TakeCalibration},
    SettingRow{"start", "start = as left", TakeStart},
};

} // namespace

// The span stays valid as long as the program runs, since the table has static storage.
std::span<const SettingRow> SettingRows() {
    return Rows;
}

} // namespace userfiles
