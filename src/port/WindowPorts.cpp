// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPorts.h"

namespace io {

bool WindowHolds(std::uint16_t port) {
    return port >= WindowPortsFrom && port < WindowPortsFrom + WindowPortsCount;
}

WindowPorts::WindowPorts(PortBackend& own, std::unique_ptr<PortBackend> server)
    : own_(own), server_(std::move(server)) {}

std::uint8_t WindowPorts::read(std::uint16_t port) {
    return WindowHolds(port) ? own_.read(port) : server_->read(port);
}

void WindowPorts::write(std::uint16_t port, std::uint8_t value) {
    if (WindowHolds(port))
        own_.write(port, value);
    else
        server_->write(port, value);
}

std::optional<ReceiverAsLeft> WindowPorts::asLeft() {
    const std::uint8_t data = own_.read(DataPort);
    return ReceiverAsLeft{own_.read(ControlPort), data, false};
}

} // namespace io
