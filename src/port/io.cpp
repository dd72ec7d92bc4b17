// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io.h"

#include "PortBackend.h"
#include "SimulatedReceiver.h"

namespace io {
namespace {

// A local static is built at its first use, so a port call made while other statics are still
// being set up finds a receiver here.
PortBackend& defaultBackend() {
    static SimulatedReceiver receiver;
    return receiver;
}

std::optional<std::uint8_t>& sentToControl() {
    static std::optional<std::uint8_t> byte;
    return byte;
}

} // namespace

std::optional<std::uint8_t> LastSentToControl() {
    return sentToControl();
}

void ForgetSentToControl() {
    sentToControl().reset();
}

std::optional<ReceiverAsLeft> AsLeft() {
    std::optional<ReceiverAsLeft> left = PortBackendSetting()->asLeft();
    // An empty answer leaves the remembered byte alone; a found one lets LastSentToControl answer
    // before the first write.
    if (left)
        sentToControl() = left->control;
    return left;
}

void KeepTuning(bool inverted) {
    PortBackendSetting()->keepTuning(inverted);
}

PortBackend*& PortBackendSetting() {
    static PortBackend* current = &defaultBackend();
    return current;
}

std::uint8_t InPort(int port) {
    return PortBackendSetting()->read(static_cast<std::uint16_t>(port));
}

void OutPort(int port, int value) {
    // Narrowed before the comparison below, so a port given as 66426 (65536 + 890) is sent to 890
    // and remembered as the control register too.
    const auto register16 = static_cast<std::uint16_t>(port);
    const auto byte = static_cast<std::uint8_t>(value);
    PortBackendSetting()->write(register16, byte);
    if (register16 == ControlPort)
        sentToControl() = byte;
}

} // namespace io
