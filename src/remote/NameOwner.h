// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace remote {

enum class NameOwner { Someone, NoOne, NoAnswer };

// Whether someone holds `name` on the session bus, asked with the bus library alone: one
// connection and one call, without an application object or the toolkit's bus thread, for a
// start that has not made them yet. A bus that cannot be reached, or does not answer the call
// within `timeoutMs`, gives NoAnswer. The connection itself has no bound here: the caller
// bounds the whole.
NameOwner NameOwnerOnSessionBus(const QString& name, int timeoutMs);

} // namespace remote
