/*
 * Checks what arrives over D-Bus before it reaches the panel. Each method refuses a bad argument
 * with an error reply through the bus object and returns at once; otherwise it hands the request
 * to the player or, for an activation, to the player's controls. The bus object is also the
 * adaptor's parent, so it deletes the adaptor.
 */
#include "PanelAdaptor.h"

#include "ActivationToken.h"
#include "BusNames.h"

#include <QDBusError>

namespace remote {

PanelAdaptor::PanelAdaptor(BusObject* object, const Player& player)
    : QDBusAbstractAdaptor(object), object_(*object), player_(player) {}

void PanelAdaptor::Tune(int code) {
    if (code < 0 || code > 255) {
        object_.refuse(QDBusError::InvalidArgs,
                       QStringLiteral("A tuning code is 0 to 255, not %1.").arg(code));
        return;
    }
    player_.tune(code);
}

void PanelAdaptor::PickStation(const QString& nameOrPlace) {
    // Checked before the lookup, so that an overlong text is neither searched for nor quoted back
    // in the error.
    if (nameOrPlace.size() > LongestStationText) {
        object_.refuse(QDBusError::InvalidArgs,
                       QStringLiteral("A station's name or place is at most %1 characters.")
                           .arg(LongestStationText));
        return;
    }
    const std::optional<int> station = player_.findStation(nameOrPlace);
    if (!station) {
        object_.refuse(NoSuchStationError,
                       QStringLiteral("No station '%1'; the list: %2.")
                           .arg(nameOrPlace, player_.stationNames().join(QStringLiteral(", "))));
        return;
    }
    player_.pickStation(*station);
}

void PanelAdaptor::Activate(const QString& token) {
    // An empty token is let through, for a caller that has none to give.
    if (!token.isEmpty() && !IsActivationToken(token)) {
        object_.refuse(QDBusError::InvalidArgs,
                       QStringLiteral("An activation token is 1 to %1 printable ASCII "
                                      "characters without blanks.")
                           .arg(LongestActivationToken));
        return;
    }
    RaiseWithToken(player_.controls(), token);
}

} // namespace remote
