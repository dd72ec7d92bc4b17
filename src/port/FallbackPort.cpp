// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FallbackPort.h"

namespace io {

// Sends each read and write through active_; when that throws DeviceLost, active_ moves to the
// simulated receiver and the same operation is repeated there.
FallbackPort::FallbackPort(std::unique_ptr<PortBackend> primary)
    : primary_(std::move(primary)), active_(primary_.get()) {}

std::uint8_t FallbackPort::read(std::uint16_t port) {
    try {
        return active_->read(port);
    } catch (const DeviceLost& loss) {
        fallBack(loss);
        return active_->read(port);
    }
}

void FallbackPort::write(std::uint16_t port, std::uint8_t value) {
    try {
        active_->write(port, value);
    } catch (const DeviceLost& loss) {
        fallBack(loss);
        active_->write(port, value);
    }
}

void FallbackPort::fallBack(const DeviceLost& loss) {
    // Switched before the listener is called, so a listener that asks fellBack() already gets
    // true.
    active_ = &simulated_;
    if (listener_)
        listener_(loss.what());
}

} // namespace io
