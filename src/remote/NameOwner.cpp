// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameOwner.h"

#include <dbus/dbus.h>
#include <memory>

namespace remote {
namespace {

// Asks the bus daemon whether a name has an owner, over a private libdbus connection opened for
// this one question. Scope-bound holders release the connection, the messages and the error on
// each return path. A private connection has to be closed before its last reference is dropped,
// which is why the deleter does both in that order. A step that fails gives NoAnswer, so NoOne
// comes only from a reply that says so.
struct CloseConnection {
    void operator()(DBusConnection* connection) const {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};

struct UnrefMessage {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};

// Frees the library's error whatever way the question ends.
struct BusError : DBusError {
    BusError() { dbus_error_init(this); }
    ~BusError() { dbus_error_free(this); }
    BusError(const BusError&) = delete;
    BusError& operator=(const BusError&) = delete;
};

} // namespace

NameOwner NameOwnerOnSessionBus(const QString& name, int timeoutMs) {
    // One error serves all the calls below: libdbus wants it unset on entry, and each failure
    // returns at once.
    BusError error;
    const std::unique_ptr<DBusConnection, CloseConnection> bus(
        dbus_bus_get_private(DBUS_BUS_SESSION, &error));
    if (!bus)
        return NameOwner::NoAnswer;
    // The library would end the whole process when the bus hangs up.
    dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);
    const std::unique_ptr<DBusMessage, UnrefMessage> call(dbus_message_new_method_call(
        DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "NameHasOwner"));
    const QByteArray utf8 = name.toUtf8();
    // The library takes a string argument by the address of its pointer, hence the named variable;
    // utf8 must outlive the append, which copies the text.
    const char* text = utf8.constData();
    if (!call || !dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID))
        return NameOwner::NoAnswer;
    // An error reply also comes back as null here, with the error filled in.
    const std::unique_ptr<DBusMessage, UnrefMessage> reply(
        dbus_connection_send_with_reply_and_block(bus.get(), call.get(), timeoutMs, &error));
    dbus_bool_t owned = FALSE;
    if (!reply ||
        !dbus_message_get_args(reply.get(), &error, DBUS_TYPE_BOOLEAN, &owned, DBUS_TYPE_INVALID))
        return NameOwner::NoAnswer;
    return owned ? NameOwner::Someone : NameOwner::NoOne;
}

} // namespace remote
