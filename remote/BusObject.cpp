/*
 * Sends an error reply only while a D-Bus call is being served; a direct call from within the
 * program sends nothing.
 */
#include "BusObject.h"

namespace remote {

void BusObject::refuse(QDBusError::ErrorType type, const QString& message) const {
    if (calledFromDBus())
        sendErrorReply(type, message);
}

void BusObject::refuse(const QString& name, const QString& message) const {
    if (calledFromDBus())
        sendErrorReply(name, message);
}

} // namespace remote
