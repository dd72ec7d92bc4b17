// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Commands.h"
#include "Messages.h"

#include <QDBusConnection>
#include <functional>
#include <optional>

namespace remote {

// Whether the start-up left a session bus to use (it marks "none" as the address "disabled:").
bool SessionBusConfigured();
// Marks that there is no session bus to use, for this process and the libraries in it.
void UseNoSessionBus();

// Hands the start over to the panel already running on the bus, if there is one: raises it,
// or gives it the commands. Gives the status to end with, or nothing when no panel runs.
// newPanelOptions: those given of the options that only a new panel takes ("--record"), which
// the running panel refuses by name.
std::optional<int> TellRunningPanel(const QDBusConnection& bus, const Commands& commands,
                                    const QStringList& newPanelOptions, const Say& say);

// The same, before anything of the port or the toolkit is touched: a child process, which
// holds no capability, asks the bus, so that a second start never opens the port the running
// panel holds. Without a session bus it returns at once. The child has a few seconds to find
// out whether a panel runs: a bus that does not answer in that time, or cannot be reached, is
// not used by this process at all (sayBusUnusable tells the user) and the start goes on.
std::optional<int> HandOverBeforeStart(int argc, char** argv, const Commands& commands,
                                       const QStringList& newPanelOptions,
                                       const std::function<void()>& installLanguage, const Say& say,
                                       const std::function<void()>& sayBusUnusable);

} // namespace remote
