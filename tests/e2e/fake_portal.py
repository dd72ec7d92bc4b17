#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop's file chooser portal as the panel meets it on the session bus: each SaveFile
question is answered 100 ms later with the one address given, as a user choosing it would.

Usage: fake_portal.py URI   (started by scripts/atspi-check.sh inside its private session)
"""
import sys

import dbus
import dbus.lowlevel
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

REQUEST = "/org/freedesktop/portal/desktop/request/%s/%s"


class FileChooser(dbus.service.Object):
    def __init__(self, bus, uri):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.bus = bus
        self.uri = uri

    @dbus.service.method("org.freedesktop.portal.FileChooser", in_signature="ssa{sv}",
                         out_signature="o", sender_keyword="sender")
    def SaveFile(self, window, title, options, sender):
        handle = REQUEST % (sender[1:].replace(".", "_"), options.get("handle_token", "t"))

        def answer():
            response = dbus.lowlevel.SignalMessage(handle, "org.freedesktop.portal.Request",
                                                   "Response")
            response.set_destination(sender)
            response.append(dbus.UInt32(0),
                            dbus.Dictionary({"uris": dbus.Array([self.uri], signature="s")},
                                            signature="sv"))
            self.bus.send_message(response)
            return False

        GLib.timeout_add(100, answer)
        return dbus.ObjectPath(handle)


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
    chooser = FileChooser(bus, sys.argv[1])
    GLib.MainLoop().run()
    del name, chooser


main()
