// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandOver.h"

#include "ActivationToken.h"
#include "BoundedChild.h"
#include "BusNames.h"
#include "Capabilities.h"
#include "CommandTable.h"
#include "NameOwner.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <cstdlib>

namespace remote {

namespace {

// The child's statuses when no panel runs: the start goes on, with or without the bus.
constexpr int NoPanelRuns = 100;
constexpr int BusUnusable = 101;
constexpr int AnswerTimeoutMs = 10'000;
// The whole question whether a panel runs (connecting, authenticating, the call): a bus that
// accepts and then stays silent would otherwise hold the start for ever.
constexpr int QuestionBoundMs = 3'000;
// Telling a running panel: a few calls, each bounded, and all of them together.
constexpr int TellingBoundMs = 15'000;

QDBusMessage call(const QDBusConnection& bus, const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(PanelService, ObjectPath, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, AnswerTimeoutMs);
}

QStringList stationNames(const QDBusConnection& bus) {
    const QDBusMessage reply =
        call(bus, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
             {PanelInterface, QStringLiteral("Stations")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().toStringList();
}

// Gives the status to end with when the call failed; `command` is the command's call, if the
// call was one.
std::optional<int> failed(const QDBusConnection& bus, const QDBusMessage& reply,
                          const CommandCall* command, const Say& say) {
    if (reply.type() != QDBusMessage::ErrorMessage)
        return std::nullopt;
    const bool invalid =
        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.InvalidArgs");
    const bool station = command && command->method == BusMethodOf("station");
    if (reply.errorName() == NoSuchStationError || (station && invalid)) {
        say(Messages::noSuchStation(station ? command->argument.toString() : QString(),
                                    stationNames(bus)));
        return MistakeStatus;
    }
    if (reply.errorName() == NoCalibrationError ||
        (command && command->method == TuneFrequencyMethod && invalid)) {
        say(Messages::frequencyRefused(reply.errorMessage()));
        return MistakeStatus;
    }
    if (reply.errorName() == CallFailedError) {
        say(Messages::failedInPanel(reply.errorMessage()));
        return FailureStatus;
    }
    say(Messages::noAnswer(reply.errorMessage()));
    return FailureStatus;
}

// The token the desktop gave this start, for the running panel's window; a malformed one is
// not passed on.
QString activationToken() {
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    return IsActivationToken(token) ? token : QString();
}

// A frequency the running panel tuned to, to a hundredth of a MHz: the calibration's own
// decimals are the panel's.
QString megahertz(double value) {
    QString text = QString::number(value, 'f', 2);
    if (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

int tellCommands(const QDBusConnection& bus, const Commands& commands, const Say& say) {
    for (const CommandCall& command : commands.calls) {
        const QDBusMessage reply = call(bus, PanelInterface, command.method, {command.argument});
        if (const std::optional<int> status = failed(bus, reply, &command, say))
            return *status;
        if (command.method == TuneFrequencyMethod && reply.arguments().size() == 2)
            say(Messages::tunedToFrequency(reply.arguments()[0].toInt(),
                                           megahertz(reply.arguments()[1].toDouble())));
    }
    return 0;
}

// Whether a panel holds its name on the bus: one call, no introspection.
bool PanelRuns(const QDBusConnection& bus) {
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(PanelService).value();
}

// Hands the start over to the running panel: raises it, or gives it the commands. Gives the
// status to end with.
int TellPanel(const QDBusConnection& bus, const Commands& commands,
              const QStringList& newPanelOptions, const Say& say) {
    if (!newPanelOptions.isEmpty()) {
        say(Messages::newPanelOptionWhileRunning(newPanelOptions));
        return MistakeStatus;
    }
    if (commands.any())
        return tellCommands(bus, commands, say);
    if (const std::optional<int> status = failed(
            bus, call(bus, PanelInterface, ActivateMethod, {activationToken()}), nullptr, say))
        return *status;
    say(Messages::raised());
    return 0;
}

int askOnTheBus(int argc, char** argv, const Commands& commands, const QStringList& newPanelOptions,
                const std::function<void()>& installLanguage, const Say& say,
                const std::function<void()>& panelRuns) {
    try {
        io::DropAllCapabilities();
    } catch (const std::exception& e) {
        say(QStringLiteral("dorvikel: ") + QString::fromStdString(e.what()) + u'\n');
        return FailureStatus;
    }
    // The usual start, with no panel running, goes on without an application object here.
    switch (NameOwnerOnSessionBus(PanelService, QuestionBoundMs)) {
    case NameOwner::NoOne:
        return NoPanelRuns;
    case NameOwner::NoAnswer:
        return BusUnusable;
    case NameOwner::Someone:
        break;
    }
    panelRuns();
    QCoreApplication app(argc, argv);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // Only what is said to the user needs the language.
    installLanguage();
    return TellPanel(bus, commands, newPanelOptions, say);
}

} // namespace

bool SessionBusConfigured() {
    return qgetenv("DBUS_SESSION_BUS_ADDRESS") != "disabled:";
}

void UseNoSessionBus() {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

std::optional<int> TellRunningPanel(const QDBusConnection& bus, const Commands& commands,
                                    const QStringList& newPanelOptions, const Say& say) {
    if (!PanelRuns(bus))
        return std::nullopt;
    return TellPanel(bus, commands, newPanelOptions, say);
}

std::optional<int> HandOverBeforeStart(int argc, char** argv, const Commands& commands,
                                       const QStringList& newPanelOptions,
                                       const std::function<void()>& installLanguage, const Say& say,
                                       const std::function<void()>& sayBusUnusable) {
    if (!SessionBusConfigured())
        return std::nullopt;
    const ChildEnd end = RunBoundedChild(
        [&](const std::function<void()>& panelRuns) {
            return askOnTheBus(argc, argv, commands, newPanelOptions, installLanguage, say,
                               panelRuns);
        },
        QuestionBoundMs, TellingBoundMs);
    if (end.way == ChildEnd::Way::Overdue && end.reported) {
        // A panel runs but did not take the commands in time: a second panel would fight it
        // for the port.
        QCoreApplication app(argc, argv);
        installLanguage();
        say(Messages::noAnswer(Messages::notInTime(TellingBoundMs / 1000)));
        return FailureStatus;
    }
    if ((end.way == ChildEnd::Way::Overdue) ||
        (end.way == ChildEnd::Way::Exited && end.status == BusUnusable)) {
        // The window's own connection would wait on the same bus: it goes without.
        UseNoSessionBus();
        sayBusUnusable();
        return std::nullopt;
    }
    // A child that could not ask (it crashed) leaves the start to go on: a new panel still
    // finds a running one when it takes the bus name.
    if (end.way != ChildEnd::Way::Exited || end.status == NoPanelRuns)
        return std::nullopt;
    return end.status;
}

} // namespace remote
