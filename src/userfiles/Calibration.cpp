// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calibration.h"

#include "UserFileWords.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace userfiles {

namespace {

// The VHF range: wide enough for every FM band there is (the OIRT's 65.8 to 74 included),
// narrow enough that a point written without its decimal point ("1014") is caught.
constexpr int LowestKHz = 30'000;
// Both limits are themselves accepted: ParseMegahertz refuses only what lies beyond them.
constexpr int HighestKHz = 300'000;

// Writes a point so that Parse reads the same one back: code 57 at 101400 kHz gives "57:101.4",
// with as many decimals as the kHz need.
QString pointText(const CalibrationPoint& point) {
    return QStringLiteral("%1:%2")
        .arg(point.code)
        .arg(MegahertzText(point.kHz, MegahertzDecimals(point.kHz)));
}

// The first pair of neighbours that breaks a strict rise or fall, said; nothing when none.
std::optional<QString> directionFault(const QList<CalibrationPoint>& points) {
    // Needs the points sorted by code, since only neighbours are compared.
    for (qsizetype i = 1; i < points.size(); ++i) {
        const CalibrationPoint& a = points[i - 1];
        const CalibrationPoint& b = points[i];
        if (a.kHz == b.kHz)
            return Words::tr("codes %1 and %2 are both at %3 MHz: each point needs a frequency "
                             "of its own")
                .arg(a.code)
                .arg(b.code)
                .arg(MegahertzText(a.kHz, MegahertzDecimals(a.kHz)));
        if (i < 2)
            continue;
        // Equal neighbours were refused a round earlier, so "not rose" surely means "fell". With
        // 100.2, 101.4 and 100.9 MHz, the third point finds a rise followed by a fall, and all
        // three codes are named.
        const bool rose = a.kHz > points[i - 2].kHz;
        if (rose != (b.kHz > a.kHz))
            return (rose ? Words::tr("the frequency rises from code %1 to code %2 but falls from "
                                     "code %2 to code %3: it must go one way along the codes")
                         : Words::tr("the frequency falls from code %1 to code %2 but rises from "
                                     "code %2 to code %3: it must go one way along the codes"))
                .arg(points[i - 2].code)
                .arg(a.code)
                .arg(b.code);
    }
    return std::nullopt;
}

} // namespace

std::optional<int> ParseMegahertz(const QString& text) {
    static const QRegularExpression megahertz(
        QStringLiteral(R"(^([0-9]{1,3})(?:\.([0-9]{1,3}))?$)"));
    const QRegularExpressionMatch match = megahertz.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Padding on the right makes the fraction whole kHz: "4" becomes "400", "05" becomes "050",
    // and a missing fraction "000". So "101.4" is 101 * 1000 + 400 = 101400, reached in integers
    // without rounding.
    const QString fraction = match.captured(2).leftJustified(3, u'0');
    const int kHz = match.captured(1).toInt() * 1000 + fraction.toInt();
    if (kHz < LowestKHz || kHz > HighestKHz)
        return std::nullopt;
    return kHz;
}

// 101400 is a multiple of 100 and needs one decimal, 100250 only of 10 and needs two, 100255 of
// neither and needs three.
int MegahertzDecimals(int kHz) {
    if (kHz % 100 != 0)
        return kHz % 10 != 0 ? 3 : 2;
    return 1;
}

// Takes a double because interpolated frequencies fall between whole kHz; they are rounded here,
// 101253.4 with one decimal giving "101.3".
QString MegahertzText(double kHz, int decimals) {
    return QString::number(kHz / 1000.0, 'f', decimals);
}

QString FrequencyText(const CodeFrequency& frequency) {
    const QString mhz = MegahertzText(frequency.kHz, frequency.decimals);
    switch (frequency.side) {
    case CodeFrequency::Side::Below:
        return Words::tr("below %1 MHz").arg(mhz);
    case CodeFrequency::Side::Above:
        return Words::tr("above %1 MHz").arg(mhz);
    case CodeFrequency::Side::Within:
        break;
    }
    return Words::tr("≈ %1 MHz").arg(mhz);
}

// Stops at the first bad word in the order written. What concerns the points together (their
// number, repeated codes, direction) is left to FromPoints.
std::variant<Calibration, QString> Calibration::Parse(const QString& value) {
    static const QRegularExpression point(QStringLiteral(R"(^([0-9]+):(\S+)$)"));
    QList<CalibrationPoint> points;
    for (const QString& word :
         value.split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = point.match(word);
        if (!match.hasMatch())
            return Words::tr("'%1' is not a point: a point is a code, a colon and the frequency "
                             "in MHz, as '57:101.4'")
                .arg(word);
        const QString code = match.captured(1);
        // The length is tested too, because toInt gives 0 for a number too large for an int, which
        // would pass as code 0. It also refuses "0057".
        if (code.size() > 3 || code.toInt() > 255)
            return Words::tr("the code %1 in '%2' is not from 0 to 255").arg(code, word);
        const std::optional<int> kHz = ParseMegahertz(match.captured(2));
        if (!kHz)
            return Words::tr("'%1' in '%2' is not a frequency from 30 to 300 MHz, as 101.4")
                .arg(match.captured(2), word);
        points.append({code.toInt(), *kHz});
    }
    return FromPoints(points);
}

std::variant<Calibration, QString> Calibration::FromPoints(QList<CalibrationPoint> points) {
    if (points.size() < 2)
        return Words::tr("a calibration needs at least two points, as '12:100.2 231:104.8'");
    // The checks below compare neighbours, and the lookups later rely on this order, so sorting
    // has to come first.
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.code < b.code; });
    for (qsizetype i = 1; i < points.size(); ++i) {
        if (points[i].code == points[i - 1].code)
            return Words::tr("code %1 is given twice").arg(points[i].code);
    }
    if (const std::optional<QString> fault = directionFault(points))
        return *fault;
    // The constructor is private and called only here, so the other methods count on at least two
    // points, in code order, with distinct codes and one direction. That is why first() and last()
    // are used unchecked.
    return Calibration(std::move(points));
}

QString Calibration::text() const {
    QStringList words;
    for (const CalibrationPoint& point : points_)
        words.append(pointText(point));
    return words.join(u' ');
}

// The most finely written point decides for all: with 100.2 and 104.25, both are shown with two
// decimals.
int Calibration::decimals() const {
    int most = 1;
    for (const CalibrationPoint& point : points_)
        most = std::max(most, MegahertzDecimals(point.kHz));
    return most;
}

// Since the frequencies go one way along the codes, the extremes are at the ends; on a falling
// calibration the lowest is at the last code.
double Calibration::lowestKHz() const {
    return std::min(points_.first().kHz, points_.last().kHz);
}

double Calibration::highestKHz() const {
    return std::max(points_.first().kHz, points_.last().kHz);
}

// `code` must lie between the first and the last point's codes: above them the search would end
// past the list, below them there would be no point before. frequencyOf and nearestCode keep to
// that.
double Calibration::interpolated(int code) const {
    const auto after = std::find_if(points_.begin(), points_.end(),
                                    [code](const auto& point) { return point.code >= code; });
    if (after->code == code)
        return after->kHz;
    const CalibrationPoint& before = *(after - 1);
    // Between 12:100.2 and 57:101.4, code 27 has the share 15 / 45, a third, so it lies at 100200
    // + 1200 / 3 = 100600 kHz. On a falling calibration the difference is negative and the same
    // sum holds. Distinct codes keep the divisor from being zero.
    const double share = double(code - before.code) / double(after->code - before.code);
    return before.kHz + share * double(after->kHz - before.kHz);
}

CodeFrequency Calibration::frequencyOf(int code) const {
    const bool rising = points_.last().kHz > points_.first().kHz;
    const CalibrationPoint& first = points_.first();
    const CalibrationPoint& last = points_.last();
    using Side = CodeFrequency::Side;
    // The side turns round with the direction: if 12:100.2 is the first point, code 5 is below
    // 100.2 MHz on a rising calibration and above it on a falling one.
    if (code < first.code)
        return {rising ? Side::Below : Side::Above, double(first.kHz), decimals()};
    if (code > last.code)
        return {rising ? Side::Above : Side::Below, double(last.kHz), decimals()};
    return {Side::Within, interpolated(code), decimals()};
}

std::optional<NearestCode> Calibration::nearestCode(double kHz) const {
    // NaN fails both range comparisons and would slip through them, hence the test for a finite
    // number.
    if (!std::isfinite(kHz) || kHz < lowestKHz() || kHz > highestKHz())
        return std::nullopt;
    std::optional<NearestCode> nearest;
    for (int code = points_.first().code; code <= points_.last().code; ++code) {
        const double at = interpolated(code);
        // Each code in the span is tried, at most 256. The strict comparison keeps the lower code
        // on an exact tie.
        if (!nearest || std::abs(at - kHz) < std::abs(nearest->kHz - kHz))
            nearest = NearestCode{code, at};
    }
    return nearest;
}

} // namespace userfiles
