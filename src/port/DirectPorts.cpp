// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DirectPorts.h"

#include "Text.h"

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#endif

namespace io {

#if defined(__x86_64__) || defined(__i386__)

std::uint8_t DirectPorts::read(std::uint16_t port) {
    return inb(port);
}

void DirectPorts::write(std::uint16_t port, std::uint8_t value) {
    outb(value, port);
}

#else

// Never chosen here: ioperm refuses with ENOSYS on machines without an x86 I/O space.
std::uint8_t DirectPorts::read(std::uint16_t) {
    throw PortError(Translate("io", "This machine has no x86 I/O space to read from."));
}

void DirectPorts::write(std::uint16_t, std::uint8_t) {
    throw PortError(Translate("io", "This machine has no x86 I/O space to write to."));
}

#endif

} // namespace io
