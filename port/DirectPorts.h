#pragma once

#include "PortBackend.h"

namespace io {

// Port instructions executed by the program itself, once the kernel has granted it the
// whole I/O space with ioperm.
class DirectPorts : public PortBackend {
public:
    std::uint8_t read(std::uint16_t port) override;
    void write(std::uint16_t port, std::uint8_t value) override;
};

} // namespace io
