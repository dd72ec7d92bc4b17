// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusContext>
#include <QDBusError>
#include <QObject>
#include <functional>
#include <optional>

namespace remote {

class Controls;

// The object the panel's interfaces are adapted onto. Qt gives the call being served to the
// object, not to its adaptors, so an adaptor answers a call through here.
class BusObject : public QObject, public QDBusContext {
    Q_OBJECT

public:
    explicit BusObject(const Controls& controls);

    // Carries out a call through the window's handlers. A handler's error is the call's own
    // failure: the caller gets it as the call's error, and the window's status line shows it
    // until a call goes through; it never reaches the error report, whose modal box would open
    // inside the loop that serves the next call, one box inside another for as long as calls
    // came (a held media key).
    void carryOut(const std::function<void()>& action) const;

    // The same, outside any call: gives the failure, which the status line shows, for the
    // replies the caller sends itself.
    std::optional<QString> attempt(const std::function<void()>& action) const;

    // Answers the call being served with an error instead of its reply.
    void refuse(QDBusError::ErrorType type, const QString& message) const;
    void refuse(const QString& name, const QString& message) const;

private:
    const Controls& controls_;
};

} // namespace remote
