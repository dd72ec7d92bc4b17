// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MprisAdaptors.h"

#include <QDBusError>
#include <QGuiApplication>

namespace remote {

// Answers the desktop's media controls on D-Bus through two adaptors: one raises or closes the
// window through Controls, the other passes playback calls to the Player by way of the BusObject.
MprisRootAdaptor::MprisRootAdaptor(QObject* object, const Controls& controls)
    : QDBusAbstractAdaptor(object), controls_(controls) {}

QString MprisRootAdaptor::identity() const {
    return QStringLiteral("DORVIKEL");
}

QString MprisRootAdaptor::desktopEntry() const {
    return QGuiApplication::desktopFileName();
}

void MprisRootAdaptor::Raise() {
    controls_.raiseWindow();
}

void MprisRootAdaptor::Quit() {
    controls_.closeWindow();
}

// The object is both the adaptor's parent and the reference kept for refusals, so it must not be
// null.
MprisPlayerAdaptor::MprisPlayerAdaptor(BusObject* object, const Player& player)
    : QDBusAbstractAdaptor(object), object_(*object), player_(player) {}

void MprisPlayerAdaptor::OpenUri(const QString&) {
    object_.refuse(QDBusError::NotSupported, QStringLiteral("A radio opens no URIs."));
}

} // namespace remote
