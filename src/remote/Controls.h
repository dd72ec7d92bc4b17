// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Calibration.h"
#include "Station.h"

#include <QStringList>
#include <QWidget>
#include <optional>

class QCheckBox;
namespace tk {
class ComboBox;
class Gauge;
class SpeedButton;
class StatusLine;
class TrackBar;
} // namespace tk
namespace userfiles {
class CalibrationInUse;
class StationBook;
} // namespace userfiles

namespace remote {

// The window's controls that a command from outside reaches, found by their names in the
// window's definition. Every action is one a user can take: a click on a button, a pick from
// the station list, the tuning slider set as a screen reader sets it; so the window's own
// handlers do the work, with their log lines and port traffic. The status line tells what a
// call from outside could not do.
class Controls {
public:
    // Throws std::logic_error when the window lacks one of the controls.
    explicit Controls(QWidget& window);

    tk::SpeedButton& powerButton() const { return power_; }
    tk::SpeedButton& muteButton() const { return mute_; }
    tk::TrackBar& tuning() const { return tuning_; }
    tk::ComboBox& stations() const { return stations_; }
    const userfiles::CalibrationInUse& calibrationInUse() const { return calibration_; }

    // The buttons' on/off flags, as the window keeps them.
    bool poweredOn() const;
    bool muted() const;
    int tuningCode() const;
    // The byte the receiver last got, as the gauge shows it.
    int sentByte() const;
    // Whether the next code is sent inverted ("инв").
    bool inverting() const;
    const std::optional<userfiles::Calibration>& calibration() const;
    QStringList stationNames() const;
    // The station the list shows as picked, if it shows one.
    std::optional<int> shownStation() const;
    // The stations the list holds, each with its tuning code.
    const userfiles::StationTable& stationTable() const;

    void clickPower() const;
    void clickMute() const;
    void pickStation(int index) const;
    void tuneTo(int code) const;
    // Scan up (1) or down (-1) the band, as Scan and Shift+Scan do.
    void seek(int direction) const;
    void raiseWindow() const;
    // Closes the window as the user's close does, once the current event is over.
    void closeWindow() const;
    // Shows a call's failure in the status line, below the window's own alerts, which say
    // more; an empty one withdraws it.
    void showCallFailure(const QString& message) const;

private:
    QWidget& window_;
    tk::SpeedButton& power_;
    tk::SpeedButton& mute_;
    tk::TrackBar& tuning_;
    tk::ComboBox& stations_;
    tk::StatusLine& status_;
    const tk::Gauge& gauge_;
    const QCheckBox& inversion_;
    const userfiles::StationBook& book_;
    const userfiles::CalibrationInUse& calibration_;
};

} // namespace remote
