// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParportDevice.h"

#include "SystemCalls.h"
#include "Text.h"
#include "io.h"

#include <cstring>
#include <linux/ppdev.h>
#include <sys/ioctl.h>

namespace io {

ParportDevice::ParportDevice(SystemCalls& calls, int fd, std::string path, ControlMemory memory)
    : calls_(calls), fd_(fd), path_(std::move(path)), memory_(std::move(memory)) {}

ParportDevice::~ParportDevice() {
    calls_.ioctl(fd_, PPRELEASE, nullptr);
    calls_.close(fd_);
}

std::uint8_t ParportDevice::read(std::uint16_t port) {
    std::uint8_t byte = 0;
    switch (port) {
    case DataPort:
        transfer(PPRDATA, "PPRDATA", byte);
        break;
    case StatusPort:
        transfer(PPRSTATUS, "PPRSTATUS", byte);
        break;
    case ControlPort:
        transfer(PPRCONTROL, "PPRCONTROL", byte);
        break;
    default:
        refuse(port, Translate("io", "Port %1 cannot be read through %2: the parallel-port device "
                                     "reaches only ports 888, 889 and 890. Give the program "
                                     "direct port access to use other ports."));
    }
    return byte;
}

void ParportDevice::write(std::uint16_t port, std::uint8_t value) {
    switch (port) {
    case DataPort:
        transfer(PPWDATA, "PPWDATA", value);
        break;
    case ControlPort: {
        std::uint8_t lines = value & ControlLines;
        transfer(PPWCONTROL, "PPWCONTROL", lines);
        memory_.keep(lines);
        break;
    }
    default:
        refuse(port, Translate("io", "Port %1 cannot be written through %2: the parallel-port "
                                     "device reaches only ports 888, 889 and 890. Give the "
                                     "program direct port access to use other ports."));
    }
}

void ParportDevice::restoreControl() {
    if (auto lines = memory_.recall())
        transfer(PPWCONTROL, "PPWCONTROL", *lines);
}

void ParportDevice::transfer(unsigned long request, const char* name, std::uint8_t& byte) {
    const int rc = calls_.ioctl(fd_, request, &byte);
    if (rc < 0)
        throw DeviceLost(Format(Translate("io", "%1 failed (%2: %3). Check that the parallel-port "
                                                "adapter is still connected."),
                                {path_, name, std::strerror(-rc)}));
}

void ParportDevice::refuse(std::uint16_t port, const std::string& message) const {
    throw PortError(Format(message, {std::to_string(port), path_}));
}

} // namespace io
