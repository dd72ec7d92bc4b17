// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlMemory.h"
#include "PortBackend.h"

#include <string>

namespace io {

class SystemCalls;

// The kernel's parallel-port device (ppdev), claimed for the life of the program. It reaches
// only the three registers of its own port, which it maps to 888, 889 and 890.
class ParportDevice : public PortBackend {
public:
    // The kernel keeps bits 4 to 7 of the control register for itself (bit 5 would turn the
    // data lines into inputs), so only the four line bits of a control byte are sent.
    static constexpr std::uint8_t ControlLines = 0x0F;
    // The lines the kernel's claim of the port sets (the receiver on and unmuted).
    static constexpr std::uint8_t ClaimedLines = 0x0C;

    // Takes an open, claimed descriptor of the device; every control byte sent is kept in the
    // memory for the next start.
    ParportDevice(SystemCalls& calls, int fd, std::string path, ControlMemory memory = {});
    ~ParportDevice() override;
    ParportDevice(const ParportDevice&) = delete;
    ParportDevice& operator=(const ParportDevice&) = delete;

    std::uint8_t read(std::uint16_t port) override;
    void write(std::uint16_t port, std::uint8_t value) override;
    // What the last run kept, as restoreControl() found it: the claim changes no data line.
    std::optional<ReceiverAsLeft> asLeft() override;
    void keepTuning(bool inverted) override;

    // The kernel's claim of the port has just set its own control byte: the receiver gets back
    // the lines last sent through this device instead, or keeps the kernel's byte when none
    // were kept.
    void restoreControl();

private:
    void transfer(unsigned long request, const char* name, std::uint8_t& byte);
    [[noreturn]] void refuse(std::uint16_t port, const std::string& message) const;
    void keep();

    SystemCalls& calls_;
    int fd_;
    std::string path_;
    ControlMemory memory_;
    std::optional<ControlMemory::Kept> kept_;
    // What this run sent, once it has: the lines and the tuning byte.
    std::optional<std::uint8_t> sentLines_;
    std::optional<std::uint8_t> sentData_;
    // Set once the tuning is kept beside the lines, with the inversion the panel last gave.
    std::optional<bool> tuningInverted_;
};

} // namespace io
