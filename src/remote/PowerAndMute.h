#pragma once

#include "BusObject.h"
#include "Player.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

namespace remote {

// SetPower and SetMute as the panel takes them from the bus. Each sets a state, so a flood of
// them means the last state asked for: one that comes within `gap` of the last one carried out
// is held, and the last value held for each button is carried out once the gap has passed, the
// two in the order they were last asked for. A call that waits for its reply gets it then,
// with the failure if there was one. One at a time they are carried out at once, as
// before; a burst of a million costs the window a few clicks a second, not a million, and the
// calls behind it (a Properties.Get) are served in the meantime.
class PowerAndMute : public QObject {
public:
    PowerAndMute(const BusObject& object, const Player& player,
                 std::chrono::milliseconds gap = std::chrono::milliseconds(20));

    // Called while the call is served (its message is the object's).
    void setPower(bool on);
    void setMute(bool on);

private:
    void ask(std::optional<bool>& wanted, bool on);
    void clickHeld();
    void carryOutHeld();

    const BusObject& object_;
    const Player& player_;
    std::optional<bool> power_;
    std::optional<bool> mute_;
    bool muteLast_ = false;
    // The held calls that wait for their replies.
    std::vector<std::pair<QDBusConnection, QDBusMessage>> waiting_;
    QTimer gap_;
};

} // namespace remote
