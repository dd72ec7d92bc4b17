/*
 * Sends each port access to whichever backend the setting points at, the simulated receiver until
 * another is put there.
 */
#include "io.h"

#include "PortBackend.h"
#include "SimulatedReceiver.h"

namespace io {
namespace {

PortBackend& defaultBackend() {
    static SimulatedReceiver receiver;
    return receiver;
}

} // namespace

// Returned by reference, so that assigning to the result swaps the backend for later accesses.
PortBackend*& PortBackendSetting() {
    static PortBackend* current = &defaultBackend();
    return current;
}

std::uint8_t InPort(int port) {
    return PortBackendSetting()->read(static_cast<std::uint16_t>(port));
}

void OutPort(int port, int value) {
    PortBackendSetting()->write(static_cast<std::uint16_t>(port), static_cast<std::uint8_t>(value));
}

} // namespace io
