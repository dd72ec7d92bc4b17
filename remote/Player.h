#pragma once

#include "Controls.h"

#include <QString>
#include <QVariantMap>
#include <optional>

namespace remote {

enum class Playback { Stopped, Paused, Playing };

// What the desktop's media controls and the command line mean in the panel's terms, each one
// carried out with the window's own buttons and lists:
// - the receiver is Stopped while Power's flag is off, Paused while it is on and MUTE's flag
//   is on, Playing while on and not muted;
// - Play clicks Power when off and then MUTE when muted, so that it always ends in Playing;
//   Pause clicks MUTE when Playing; Stop clicks Power when on; PlayPause pauses while
//   Playing and plays otherwise;
// - Next and Previous pick the preset above or below the tuning code, wrapping at the ends.
class Player {
public:
    explicit Player(const Controls& controls) : controls_(controls) {}

    Playback status() const;
    // The media controls' name of the status: "Stopped", "Paused" or "Playing".
    QString statusName() const;
    // The station's name while the tuning code is a preset's, otherwise the code.
    QVariantMap metadata() const;

    void play() const;
    void pause() const;
    void playPause() const;
    void stop() const;
    void next() const;
    void previous() const;

    void setPower(bool on) const;
    void setMute(bool on) const;
    void tune(int code) const { controls_.tuneTo(code); }
    // A station by its name as the list shows it (case and surrounding blanks aside) or by
    // its place in the list from 1; nothing when there is none such.
    std::optional<int> findStation(const QString& nameOrPlace) const;
    void pickStation(int index) const { controls_.pickStation(index); }
    QStringList stationNames() const { return controls_.stationNames(); }

    const Controls& controls() const { return controls_; }

private:
    int neighbour(bool up) const;

    const Controls& controls_;
};

} // namespace remote
