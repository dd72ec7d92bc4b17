// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Capabilities.h"

#include "Text.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/capability.h>

namespace io {
namespace {

// Empties the caller's capability sets in two steps, the ambient set last, and turns the errno of
// the step that failed into the message thrown.
std::string refusal(int error) {
    return Format(Translate("io", "Could not drop capabilities: %1"), {std::strerror(error)});
}

} // namespace

void DropAllCapabilities() {
    cap_t none = cap_init();
    if (none == nullptr)
        throw std::runtime_error(refusal(errno));
    const int rc = cap_set_proc(none);
    // Saved at once, since cap_free may change errno; cap_reset_ambient runs later and sets its
    // own.
    const int error = errno;
    cap_free(none);
    if (rc != 0 || cap_reset_ambient() != 0)
        throw std::runtime_error(refusal(rc != 0 ? error : errno));
}

} // namespace io
