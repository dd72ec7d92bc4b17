// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPorts.h"

namespace io {

// Sends the registers from DataPort to ControlPort to own_ and every other port to server_. Writes
// to data or control are also remembered in data_ and control_, which asLeft refreshes from the
// port; keepTuning stores that pair with the inverted flag for a later asLeft to recall.
bool WindowHolds(std::uint16_t port) {
    return port >= WindowPortsFrom && port < WindowPortsFrom + WindowPortsCount;
}

WindowPorts::WindowPorts(PortBackend& own, std::unique_ptr<PortBackend> server,
                         ControlMemory memory)
    : own_(own), server_(std::move(server)), memory_(std::move(memory)) {}

std::uint8_t WindowPorts::read(std::uint16_t port) {
    return WindowHolds(port) ? own_.read(port) : server_->read(port);
}

void WindowPorts::write(std::uint16_t port, std::uint8_t value) {
    if (WindowHolds(port)) {
        own_.write(port, value);
        if (port == DataPort)
            data_ = value;
        else if (port == ControlPort)
            control_ = value;
    } else
        server_->write(port, value);
}

std::optional<ReceiverAsLeft> WindowPorts::asLeft() {
    data_ = own_.read(DataPort);
    control_ = own_.read(ControlPort);
    const std::optional<ControlMemory::Kept> kept = memory_.recall();
    // If 58 was kept as inverted and the port still reads 58, this is true; any other byte makes
    // it false.
    const bool inverted =
        kept && kept->tuning && kept->tuning->data == *data_ && kept->tuning->inverted;
    return ReceiverAsLeft{*control_, data_, inverted};
}

void WindowPorts::keepTuning(bool inverted) {
    // Until both bytes are known, from writes or from asLeft, nothing is kept.
    if (data_ && control_)
        memory_.keep(*control_, ControlMemory::Tuning{*data_, inverted});
}

} // namespace io
