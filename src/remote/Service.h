// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Announcer.h"
#include "BusObject.h"
#include "Commands.h"
#include "Controls.h"
#include "Messages.h"
#include "Player.h"

#include <QDBusConnection>
#include <QObject>
#include <optional>
#include <vector>

namespace remote {

// The panel on the session bus: the desktop's media controls (MPRIS) and the command line's
// commands, on one object, under the panel's names.
class Service {
public:
    // A connection that is not connected leaves the panel off the bus; commands still work.
    Service(QWidget& window, const QDBusConnection& connection);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Puts the panel on the bus and carries out the command line's commands. Gives the status
    // to end the program with at once: a command's mistake (2), or another panel that took
    // the name meanwhile and was told instead.
    std::optional<int> start(const Commands& commands, const QStringList& newPanelOptions,
                             const Say& say);

    // Carries out commands in order, each by its row's handler: the station, the code or the
    // frequency, Power, then MUTE. A station that is not in the list, or a frequency the
    // calibration does not know, stops it before anything more is done; gives the mistake. The
    // code a frequency chose is said, where there is someone to tell.
    std::optional<QString> apply(const Commands& commands, const Say& say = {}) const;

    // Adds the object on its path, for a connection of one's own (a peer's).
    void exportOn(QDBusConnection& connection);

private:
    enum class Names { Taken, Held, Other };
    Names takeNames(const Say& say);
    // Says when the desktop's media controls cannot reach the panel: the name is not its own.
    void takeMediaPlayerName(const Say& say);
    void announce(const QVariantMap& changed);

    Controls controls_;
    Player player_;
    BusObject object_;
    QDBusConnection connection_;
    // The connections the object is on, told of every change.
    std::vector<QDBusConnection> listeners_;
    Announcer announcer_;
    bool published_ = false;
};

// The session bus, unless the start-up found none (then a connection that is not connected).
QDBusConnection SessionBusOrNone();

} // namespace remote
