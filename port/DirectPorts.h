#pragma once

#include "PortBackend.h"

namespace io {

// Port instructions, run only inside the port server, which alone keeps the I/O permission
// that ioperm granted over the whole I/O space.
class DirectPorts : public PortBackend {
public:
    std::uint8_t read(std::uint16_t port) override;
    void write(std::uint16_t port, std::uint8_t value) override;
};

} // namespace io
