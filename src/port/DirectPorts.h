// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortBackend.h"

namespace io {

// The processor's port instructions, which fault on any port ioperm did not grant: the port
// server holds the whole I/O space, the window's process the receiver's three registers.
class DirectPorts : public PortBackend {
public:
    std::uint8_t read(std::uint16_t port) override;
    void write(std::uint16_t port, std::uint8_t value) override;
};

} // namespace io
