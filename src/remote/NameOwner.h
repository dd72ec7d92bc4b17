#pragma once

#include <QString>

namespace remote {

// Whether someone holds `name` on the session bus, asked with the bus library alone: one
// connection and one call, without an application object or the toolkit's bus thread, for a
// start that has not made them yet. A bus that cannot be reached or does not answer within
// `timeoutMs` counts as no one.
bool NameHasOwnerOnSessionBus(const QString& name, int timeoutMs);

} // namespace remote
