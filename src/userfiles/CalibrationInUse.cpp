// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalibrationInUse.h"

#include "SettingsFile.h"
#include "SettingsWrite.h"
#include "UserFileWords.h"

namespace userfiles {

namespace {

// Keeps the calibration in use and the one in the settings file in step. setPoint reads the file
// afresh, merges the new point with the points found there, or with the one waiting in memory, and
// writes the result before passing it to use(), which announces a change. Until that write
// succeeds, the calibration in use stays as it was. keepIn has to supply a path first, or setPoint
// refuses.
PointOutcome refused(const QString& message) {
    return {PointOutcome::Kind::Refused, message};
}

} // namespace

CalibrationInUse::CalibrationInUse(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Calibration"));
}

void CalibrationInUse::use(const std::optional<Calibration>& calibration) {
    // Compared before the assignment, or the two would always be equal. Taking the same points
    // again therefore emits nothing, and neither does going from none to none.
    const bool same = calibration_.has_value() == calibration.has_value() &&
                      (!calibration || calibration->points() == calibration_->points());
    calibration_ = calibration;
    if (!same)
        emit changed();
}

PointOutcome CalibrationInUse::setPoint(int byte, int kHz) {
    const QString mhz = MegahertzText(kHz, MegahertzDecimals(kHz));
    if (settingsPath_.isEmpty())
        return refused(Words::tr("No settings file is in use: the calibration was not kept."));
    // What the file says now, not what the panel read at start: an edit by hand is kept.
    const SettingsText file = ReadSettingsText(settingsPath_);
    // A faulty reading carries no calibration, so going on would treat the points already in the
    // file as absent.
    if (!file.reading.fault.isEmpty())
        return refused(Words::tr("The settings file has a fault, so it was not changed: %1\n"
                                 "Mend the file, then give the frequency again.")
                           .arg(file.reading.fault));
    QList<CalibrationPoint> points;
    if (file.reading.calibration)
        points = file.reading.calibration->points();
    else if (waiting_)
        points = {*waiting_};
    // Taking the byte's old point out first makes this a replacement; FromPoints would refuse the
    // code as given twice. If the waiting point has the same byte, one point remains and waits
    // with its new frequency.
    points.removeIf([byte](const CalibrationPoint& point) { return point.code == byte; });
    points.append({byte, kHz});
    if (points.size() < 2) {
        waiting_ = points.first();
        return {PointOutcome::Kind::Kept,
                Words::tr("Code %1 at %2 MHz is noted. A calibration needs two points: give "
                          "one more station its frequency, and both are written to the "
                          "settings.")
                    .arg(byte)
                    .arg(mhz)};
    }
    auto calibration = Calibration::FromPoints(points);
    // Reached, for instance, when 57 at 99.0 MHz is added to 12:100.2 and 231:104.8: the frequency
    // would fall and then rise.
    if (const auto* fault = std::get_if<QString>(&calibration))
        return refused(Words::tr("Code %1 at %2 MHz does not fit the calibration, so nothing was "
                                 "written: %3.")
                           .arg(byte)
                           .arg(mhz, *fault));
    const Calibration made = std::get<Calibration>(std::move(calibration));
    if (const auto failure = WriteSettingsFile(
            settingsPath_, WithSetting(file.bytes, QStringLiteral("calibration"), made.text())))
        return refused(Words::tr("%1 cannot be written: %2. The calibration was not changed.")
                           .arg(settingsPath_, *failure));
    // Dropped only after the write, so that after a failure the first point still waits for
    // another try.
    waiting_.reset();
    use(made);
    return {PointOutcome::Kind::Written, {}};
}

} // namespace userfiles
