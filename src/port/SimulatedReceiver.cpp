// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedReceiver.h"

#include "io.h"

#include <algorithm>
#include <cstdlib>

namespace io {

// Imitates the receiver with two stored bytes. Writes to the data and control ports replace them
// and writes to other ports are dropped; the status byte is never stored but worked out at each
// read from both bytes and the shared station list.
std::uint8_t SimulatedReceiver::read(std::uint16_t port) {
    switch (port) {
    case DataPort:
        return data_;
    case ControlPort:
        return control_;
    case StatusPort:
        return StatusIdle | (powered() ? StatusPowered : 0) | (carrier() ? StatusCarrier : 0);
    default:
        return EmptyBus;
    }
}

void SimulatedReceiver::write(std::uint16_t port, std::uint8_t value) {
    if (port == DataPort)
        data_ = value;
    else if (port == ControlPort)
        control_ = value;
}

// PowerOn and PowerOff differ only in bit 0: a clear bit 0 switches the receiver on.
bool SimulatedReceiver::powered() const {
    return (control_ & 0x01) == 0;
}

bool SimulatedReceiver::carrier() const {
    const std::vector<int>& codes = SimulatedStationCodes();
    return powered() && std::any_of(codes.begin(), codes.end(), [this](int code) {
               // With a station at 58, data bytes 56 to 60 give a carrier and 61 does not. An
               // empty station list gives none at all.
               return std::abs(code - data_) <= CarrierReach;
           });
}

std::vector<int>& SimulatedStationCodes() {
    static std::vector<int> codes{10, 23, 58, 94, 204};
    return codes;
}

} // namespace io
