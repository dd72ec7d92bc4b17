// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Calibration.h"

#include <QObject>
#include <QString>
#include <optional>

namespace userfiles {

// What a point given from the window came to: written into the settings, kept until a second
// point makes a calibration, or refused; the message, for the user, says why it was kept or
// refused (a point written shows as the frequency itself).
struct PointOutcome {
    enum class Kind { Written, Kept, Refused };
    Kind kind = Kind::Refused;
    QString message;
};

// The calibration the panel uses, and the settings file it is kept in. Without one, nothing of
// the band in MHz is shown or taken.
class CalibrationInUse : public QObject {
    Q_OBJECT

public:
    explicit CalibrationInUse(QObject* parent = nullptr);

    const std::optional<Calibration>& calibration() const { return calibration_; }
    void use(const std::optional<Calibration>& calibration);
    void keepIn(const QString& settingsPath) { settingsPath_ = settingsPath; }

    // The point "this byte tunes to this frequency", added to the calibration in the settings
    // file or put in the place of that byte's point, every other line of the file kept. A file
    // with a fault is not rewritten; a first point waits in the panel for a second one.
    PointOutcome setPoint(int byte, int kHz);

signals:
    void changed();

private:
    std::optional<Calibration> calibration_;
    std::optional<CalibrationPoint> waiting_; // a first point, until a second makes two
    QString settingsPath_;
};

} // namespace userfiles
