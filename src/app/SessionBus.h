// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Without a session bus, the D-Bus library Qt uses starts one of its own on every start
// (dbus-launch and a dbus-daemon left running, sockets left in /tmp) and the panel waits for
// it. The panel needs no bus, so where none is running the library is told there is none;
// call this before the application object is made.
void UseNoSessionBusWhereNoneRuns();
