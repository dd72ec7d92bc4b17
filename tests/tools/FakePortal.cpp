// SPDX-FileCopyrightText: 2027 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePortal.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QUuid>

namespace {

// The portal's file type, (sa(us)), as its documentation gives it.
struct PortalType {
    QString name;
    QList<std::pair<uint, QString>> patterns;
};

// The structure makes the outer brackets of (sa(us)); operator>> has to read the fields in this
// same order.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalType& type) {
    argument.beginStructure();
    argument << type.name << type.patterns;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalType& type) {
    argument.beginStructure();
    argument >> type.name >> type.patterns;
    argument.endStructure();
    return argument;
}

} // namespace

// Stands at global scope because it specializes a Qt template; QVariant::fromValue in answer()
// relies on it.
Q_DECLARE_METATYPE(PortalType)

FakePortal::FakePortal(const QString& address)
    : name_(QStringLiteral("fake-portal-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      bus_(QDBusConnection::connectToBus(address, name_)) {
    // The pair needs its own registration: writing the list of patterns looks up the D-Bus
    // signature of its element type.
    qDBusRegisterMetaType<std::pair<uint, QString>>();
    qDBusRegisterMetaType<PortalType>();
    // The object is in place before the name is taken, so whoever sees the name can already call
    // it. A step that fails skips the rest and leaves ready_ false.
    ready_ = bus_.isConnected() &&
             bus_.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                                 QDBusConnection::ExportAllSlots) &&
             bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

FakePortal::~FakePortal() {
    QDBusConnection::disconnectFromBus(name_);
}

// Returns at once with the path on which the answer will come. Qt fills in the trailing message
// itself; it is no part of the D-Bus signature.
QDBusObjectPath FakePortal::SaveFile(const QString& window, const QString& title,
                                     const QVariantMap& options, const QDBusMessage& message) {
    // A caller ":1.42" with the token "t" gets a path ending in "request/1_42/t", as dots may not
    // stand in an object path.
    QString sender = message.service().mid(1);
    sender.replace(u'.', u'_');
    const QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender +
                           u'/' + options.value(QStringLiteral("handle_token")).toString();
    const QVariant filters = options.value(QStringLiteral("filters"));
    // A nested D-Bus type arrives still packed in a QDBusArgument, so its signature can be noted
    // without unpacking it.
    questions_.append({message.service(), window, title, options,
                       filters.canConvert<QDBusArgument>()
                           ? filters.value<QDBusArgument>().currentSignature()
                           : QString(),
                       handle});
    return QDBusObjectPath(handle);
}

void FakePortal::answer(uint response, const QStringList& uris, const QString& typeName) {
    if (questions_.isEmpty())
        return;
    QVariantMap results;
    if (!uris.isEmpty())
        results.insert(QStringLiteral("uris"), uris);
    if (!typeName.isEmpty())
        results.insert(QStringLiteral("current_filter"),
                       QVariant::fromValue(PortalType{typeName, {{0, QStringLiteral("*")}}}));
    // Goes to the asker's bus name alone, on the handle SaveFile returned. The question stays in
    // the list, so a second call answers it again.
    QDBusMessage signal = QDBusMessage::createTargetedSignal(
        questions_.last().sender, questions_.last().handle,
        QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    signal << response << results;
    bus_.send(signal);
}
