// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <variant>

namespace userfiles {

// A code and the frequency the user found it tunes to, in kHz so that what they wrote is kept
// exactly.
struct CalibrationPoint {
    int code = 0;
    int kHz = 0;

    bool operator==(const CalibrationPoint&) const = default;
};

// Where a code's frequency lies: between two points it is known (linearly); outside them only
// which side of the band's known end it is on.
struct CodeFrequency {
    enum class Side { Below, Within, Above };
    Side side = Side::Within;
    double kHz = 0;   // Within: the code's frequency; Below, Above: the known end's
    int decimals = 1; // of the MHz, as the user's points are written
};

// The code nearest to an asked frequency, and that code's own frequency.
struct NearestCode {
    int code = 0;
    double kHz = 0;
};

// The receiver's band in MHz from known points: codes 0..255, each once, frequencies strictly
// rising or strictly falling with the code (the wiring and the inversion may turn it round),
// linear between points and never extrapolated beyond them.
class Calibration {
public:
    // The value of the setting: points "code:MHz" apart by blanks, as "12:100.2 231:104.8", in
    // any order. A fault says what is wrong with the value (the caller names the line).
    static std::variant<Calibration, QString> Parse(const QString& value);
    static std::variant<Calibration, QString> FromPoints(QList<CalibrationPoint> points);

    // The points in the order of their codes.
    const QList<CalibrationPoint>& points() const { return points_; }
    // The setting's value for these points, as Parse reads it.
    QString text() const;

    CodeFrequency frequencyOf(int code) const;
    // Nothing for a frequency outside the points' range: what lies beyond them is not known.
    std::optional<NearestCode> nearestCode(double kHz) const;
    // The frequencies the points span, in kHz, the lower first.
    double lowestKHz() const;
    double highestKHz() const;
    // How many decimals of a MHz the user's points are written with (at least one).
    int decimals() const;

    bool operator==(const Calibration&) const = default;

private:
    explicit Calibration(QList<CalibrationPoint> points) : points_(std::move(points)) {}
    double interpolated(int code) const;

    QList<CalibrationPoint> points_;
};

// The frequency written by a person, in MHz: digits, and at most three decimals after a point
// ("101.4"); nothing when it is not one or lies outside 30 to 300 MHz.
std::optional<int> ParseMegahertz(const QString& text);
// The decimals of a MHz a frequency needs, at least one: 2 for 100.25 MHz.
int MegahertzDecimals(int kHz);
// As "101.4" for 101400 kHz, with the given decimals.
QString MegahertzText(double kHz, int decimals);
// "≈ 101.4 MHz", "below 100.2 MHz", "above 104.8 MHz".
QString FrequencyText(const CodeFrequency& frequency);

} // namespace userfiles
