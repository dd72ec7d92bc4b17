// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortBackend.h"

#include <vector>

namespace io {

// The receiver as the panel would find it on a freshly booted PC, for machines where the real
// port cannot be reached. The data and control registers read back what was last written; the
// status register reports power and a carrier; every other port reads as an empty bus.
class SimulatedReceiver : public PortBackend {
public:
    // After the BIOS's power-on self test the data register holds 0x00 and the control
    // register 0x0C: pin 16 nINIT high, pin 17 nSELECTIN low (selected), pins 1 and 14 high
    // (strobe and autofeed idle).
    static constexpr std::uint8_t BootData = 0x00;
    static constexpr std::uint8_t BootControl = 0x0C;

    // Status register: the low three lines are unconnected and read high, bit 3 (nERROR) is
    // high while nothing is wrong, bit 4 (SELECT) follows the power, and bit 6 (nACK) stands
    // for a carrier: powered and tuned within CarrierReach codes of a station of the simulated
    // band (SimulatedStationCodes).
    static constexpr std::uint8_t StatusIdle = 0x0F;
    static constexpr std::uint8_t StatusPowered = 0x10;
    static constexpr std::uint8_t StatusCarrier = 0x40;
    static constexpr int CarrierReach = 2;
    static constexpr std::uint8_t EmptyBus = 0xFF;

    std::uint8_t read(std::uint16_t port) override;
    void write(std::uint16_t port, std::uint8_t value) override;

    bool powered() const;
    bool carrier() const;

private:
    std::uint8_t data_ = BootData;
    std::uint8_t control_ = BootControl;
};

// Where every simulated receiver's band has its stations: the codes of the station list in
// use, which the start-up keeps here; the built-in list's codes until it does.
std::vector<int>& SimulatedStationCodes();

} // namespace io
