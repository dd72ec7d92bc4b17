// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BusObject.h"
#include "Player.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <optional>
#include <utility>
#include <vector>

namespace remote {

// SetPower and SetMute as the panel takes them from the bus. Each sets a state, so a flood of
// them means the last state asked for. A call is carried out at once, and a look back is queued
// behind the calls that have already reached the window by then; calls served before the look
// comes are held, and the look carries out the last value held for each button, the two in the
// order they were last asked for. A held call that waits for its reply gets it then, with the
// failure if there was one. One at a time, nothing is held and nothing is late; a burst of a
// million costs the window a few clicks, not a million, and the calls behind it (a
// Properties.Get) are served in the meantime.
class PowerAndMute : public QObject {
public:
    PowerAndMute(const BusObject& object, const Player& player);

    // Called while the call is served (its message is the object's).
    void setPower(bool on);
    void setMute(bool on);

private:
    void ask(std::optional<bool>& wanted, bool on);
    void clickHeld();
    void carryOutHeld();
    void lookBackLater();

    const BusObject& object_;
    const Player& player_;
    std::optional<bool> power_;
    std::optional<bool> mute_;
    bool muteLast_ = false;
    // The held calls that wait for their replies.
    std::vector<std::pair<QDBusConnection, QDBusMessage>> waiting_;
    bool lookQueued_ = false;
};

} // namespace remote
