// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Service.h"

#include "BusNames.h"
#include "CommandTable.h"
#include "HandOver.h"
#include "MprisAdaptors.h"
#include "PanelAdaptor.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace remote {

// Puts one object on the session bus and runs the command line's commands on the same Player its
// adaptors use. start first tries for the names, then either hands the commands to the panel that
// holds them or carries them out here through apply. takeNames and exportOn add the connections
// that carry the object to listeners_, and announce sends each change to those. announcer_ calls
// back into announce, so listeners_ is declared before it and outlives it.
Service::Service(QWidget& window, const QDBusConnection& connection)
    : controls_(window), player_(controls_), object_(controls_), connection_(connection),
      announcer_(player_, [this](const QVariantMap& changed) { announce(changed); }) {
    new MprisRootAdaptor(&object_, controls_);
    new MprisPlayerAdaptor(&object_, player_);
    new PanelAdaptor(&object_, player_);
}

Service::~Service() {
    if (!published_)
        return;
    // Asked, not waited for: a bus that is stopped or flooded would hold the close for its
    // whole timeout, twice. The bus lets the names go with the connection in any case.
    for (const QString& name : {MprisService, PanelService}) {
        // MprisService is released even where another player holds it: the bus lets a connection
        // give up only its own names.
        QDBusMessage release = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReleaseName"));
        release << name;
        connection_.send(release);
    }
    connection_.unregisterObject(ObjectPath);
}

std::optional<int> Service::start(const Commands& commands, const QStringList& newPanelOptions,
                                  const Say& say) {
    if (connection_.isConnected() && takeNames(say) == Names::Taken) {
        // Another panel started in the same moment and won: it is the one to tell.
        const std::optional<int> status =
            TellRunningPanel(connection_, commands, newPanelOptions, say);
        // Without a status the commands are carried out here, as they are when takeNames gives
        // Other.
        if (status)
            return status;
    }
    if (const std::optional<QString> mistake = apply(commands, say)) {
        say(*mistake);
        return MistakeStatus;
    }
    return std::nullopt;
}

std::optional<QString> Service::apply(const Commands& commands, const Say& say) const {
    for (const CommandCall& call : commands.calls)
        if (std::optional<QString> mistake = call.command->carryOut(player_, call, say))
            return mistake;
    return std::nullopt;
}

void Service::exportOn(QDBusConnection& connection) {
    if (connection.registerObject(ObjectPath, &object_, QDBusConnection::ExportAdaptors))
        listeners_.push_back(connection);
}

// The object is registered before the name is asked for, so a caller who sees the name finds the
// object behind it.
Service::Names Service::takeNames(const Say& say) {
    if (!connection_.registerObject(ObjectPath, &object_, QDBusConnection::ExportAdaptors))
        return Names::Other;
    QDBusConnectionInterface* bus = connection_.interface();
    const auto panel =
        bus->registerService(PanelService, QDBusConnectionInterface::DontQueueService,
                             QDBusConnectionInterface::DontAllowReplacement);
    // A failed call has the default value, which is not ServiceRegistered, so it lands here too;
    // asking whether the name is registered then tells another panel (Taken) from other failures
    // (Other).
    if (panel.value() != QDBusConnectionInterface::ServiceRegistered) {
        connection_.unregisterObject(ObjectPath);
        return bus->isServiceRegistered(PanelService) ? Names::Taken : Names::Other;
    }
    // Failing to get this name does not stop the panel from being published.
    takeMediaPlayerName(say);
    published_ = true;
    listeners_.push_back(connection_);
    return Names::Held;
}

void Service::takeMediaPlayerName(const Say& say) {
    QDBusConnectionInterface* bus = connection_.interface();
    const auto reply =
        bus->registerService(MprisService, QDBusConnectionInterface::DontQueueService,
                             QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        say(Messages::mediaPlayerNameRefused(MprisService, reply.error().message()));
        return;
    }
    if (reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return;
    // The holder may leave between the refusal and this question; then the error is said in place
    // of a process number.
    const auto holder = bus->servicePid(MprisService);
    if (holder.isValid())
        say(Messages::mediaPlayerNameHeld(MprisService, holder.value()));
    else
        say(Messages::mediaPlayerNameRefused(MprisService, holder.error().message()));
}

void Service::announce(const QVariantMap& changed) {
    QDBusMessage signal =
        QDBusMessage::createSignal(ObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // The empty list is for properties that changed without their values; here the values go along
    // in changed.
    signal << PlayerInterface << changed << QStringList();
    for (QDBusConnection& listener : listeners_)
        listener.send(signal);
}

// No connection is opened under this name here, so start finds it not connected and skips the bus.
QDBusConnection SessionBusOrNone() {
    if (!SessionBusConfigured())
        return QDBusConnection(QStringLiteral("dorvikel-no-bus"));
    return QDBusConnection::sessionBus();
}

} // namespace remote
