// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Controls.h"

#include <QString>
#include <QVariantMap>
#include <optional>
#include <variant>

namespace remote {

enum class Playback { Stopped, Paused, Playing };

// A frequency tuned to: the code chosen and the frequency of the byte it sends.
struct FrequencyTuned {
    int code = 0;
    userfiles::CodeFrequency frequency;
};

// Why a frequency was not tuned to, in the panel's language.
struct FrequencyRefused {
    bool noCalibration = false; // otherwise the frequency lies outside the calibration
    QString message;
};

// What the desktop's media controls and the command line mean in the panel's terms, each one
// carried out with the window's own buttons and lists:
// - the status is what the receiver was last sent, not the buttons' captions, which part from
//   the pins once Power is pressed while MUTE's caption is red: Stopped while nothing has been
//   sent or the power line is off (bit 0 of the control byte set: pin 1 low), Paused while on
//   and the mute line is on (bit 3 clear: pin 17 high), Playing while on with sound;
// - Play clicks Power when off (which always leaves the sound on) and MUTE when on and muted,
//   so that it always ends in Playing; Pause clicks MUTE when Playing; Stop clicks Power until
//   the receiver is off; PlayPause pauses while Playing and plays otherwise;
// - on and off for Power and MUTE (setPower, setMute) are the buttons' captions, as the window
//   shows them;
// - Next and Previous pick the station after or before the current one in the list's order,
//   as the window's list shows them, wrapping at the ends.
class Player {
public:
    explicit Player(const Controls& controls) : controls_(controls) {}

    Playback status() const;
    // The media controls' name of the status: "Stopped", "Paused" or "Playing".
    QString statusName() const;
    // The station's name while the tuning code is a preset's, otherwise the code; with a
    // calibration, the frequency too.
    QVariantMap metadata() const;
    // The frequency of the byte last sent, where a calibration gives one.
    std::optional<userfiles::CodeFrequency> frequency() const;

    void play() const;
    void pause() const;
    void playPause() const;
    void stop() const;
    void next() const;
    void previous() const;

    void setPower(bool on) const;
    void setMute(bool on) const;
    void tune(int code) const { controls_.tuneTo(code); }
    // Tunes to the code whose byte ("инв" applied) the calibration puts nearest this frequency.
    std::variant<FrequencyTuned, FrequencyRefused> tuneFrequency(double kHz) const;
    // A station by its name as the list shows it (case and surrounding blanks aside) or by
    // its place in the list from 1; nothing when there is none such.
    std::optional<int> findStation(const QString& nameOrPlace) const;
    void pickStation(int index) const { controls_.pickStation(index); }
    QStringList stationNames() const { return controls_.stationNames(); }

    const Controls& controls() const { return controls_; }

private:
    // The power and mute lines as the receiver was last told.
    bool receiverOn() const;
    bool soundOn() const;
    int neighbour(bool up) const;

    const Controls& controls_;
};

} // namespace remote
