#include "io.h"

#include "PortBackend.h"
#include "SimulatedReceiver.h"

#include <utility>

namespace io {
namespace {

PortBackend& defaultBackend() {
    static SimulatedReceiver receiver;
    return receiver;
}

PortBackend* current = &defaultBackend();

} // namespace

std::uint8_t InPort(int port) {
    return current->read(static_cast<std::uint16_t>(port));
}

void OutPort(int port, int value) {
    current->write(static_cast<std::uint16_t>(port), static_cast<std::uint8_t>(value));
}

PortBackend& UsePortBackend(PortBackend& backend) {
    return *std::exchange(current, &backend);
}

} // namespace io
