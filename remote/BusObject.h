#pragma once

#include <QDBusContext>
#include <QDBusError>
#include <QObject>

namespace remote {

// The object the panel's interfaces are adapted onto. Qt gives the call being served to the
// object, not to its adaptors, so an adaptor refuses a call through here.
class BusObject : public QObject, public QDBusContext {
    Q_OBJECT

public:
    // Answers the call being served with an error instead of its reply.
    void refuse(QDBusError::ErrorType type, const QString& message) const;
    void refuse(const QString& name, const QString& message) const;
};

} // namespace remote
