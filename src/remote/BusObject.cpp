// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BusObject.h"

#include "BusNames.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "Messages.h"

#include <QDBusMessage>

namespace remote {

BusObject::BusObject(const Controls& controls) : controls_(controls) {}

// The error reply takes the place of the normal one: sendErrorReply marks the call as answered, so
// Qt sends no second reply when the slot returns.
void BusObject::carryOut(const std::function<void()>& action) const {
    const std::optional<QString> failure = attempt(action);
    if (failure && calledFromDBus())
        sendErrorReply(CallFailedError, Messages::callFailed(message().member(), *failure));
}

std::optional<QString> BusObject::attempt(const std::function<void()>& action) const {
    std::optional<QString> failure;
    {
        // The first error ends the action; anything after it follows from it.
        const tk::ScopedErrorPresenter taken([&failure](const QString& message) {
            if (!failure)
                failure = message;
        });
        // Runs while the presenter above is in place, so errors raised in the handlers land in the
        // local variable. The block ends before the status line is touched.
        action();
    }
    // After a success the text is empty, which takes an earlier call's failure off the status
    // line.
    controls_.showCallFailure(failure ? Messages::callFailedInWindow(*failure) : QString());
    return failure;
}

// Outside a bus call there is nobody to answer and no message to reply to, so both forms do
// nothing then.
void BusObject::refuse(QDBusError::ErrorType type, const QString& message) const {
    if (calledFromDBus())
        sendErrorReply(type, message);
}

void BusObject::refuse(const QString& name, const QString& message) const {
    if (calledFromDBus())
        sendErrorReply(name, message);
}

} // namespace remote
