// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayGuard.h"

#include "StandardStreams.h"
#include "VisibleText.h"

#include <QStringList>
#include <cstdlib>
#include <utility>

namespace {

// Swaps Qt's message handler for the life of one guard: the constructor keeps the failure text and
// the handler it displaced, endOnFatal reads both, and the destructor puts the old handler back.
// Both are file-wide because Qt takes a plain function as its handler, so only one guard may stand
// at a time.
QString failureMessage;
QtMessageHandler previous = nullptr;

void endOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        WriteText(stderr, failureMessage);
        // Returning from a fatal message would let Qt abort; _Exit also runs no static
        // destructors.
        std::_Exit(1);
    }
    previous(type, context, message);
}

} // namespace

DisplayGuard::DisplayGuard(QString failure) {
    failureMessage = std::move(failure);
    previous = qInstallMessageHandler(endOnFatal);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previous);
}

QString DisplaySettings() {
    QStringList settings;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name))
            settings << QString::fromLatin1(name) + u'=' + tk::Visible(qEnvironmentVariable(name));
    return settings.join(QStringLiteral(", "));
}
