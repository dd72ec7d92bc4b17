// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReceiverAsLeft.h"
#include "ScopedSwap.h"

#include <cstdint>
#include <optional>

namespace io {

class PortBackend;

// The receiver's registers on the first parallel port.
inline constexpr int DataPort = 888;    // 0x378: the tuning byte
inline constexpr int StatusPort = 889;  // 0x379: read only
inline constexpr int ControlPort = 890; // 0x37A: power and mute

// Control bytes. Both power values keep bit 3 set, which the mute toggle changes by
// subtracting and adding MuteStep.
inline constexpr std::uint8_t PowerOn = 0x3A;
inline constexpr std::uint8_t PowerOff = 0x3B;
inline constexpr int MuteStep = 8;

// One byte-wide read or write; only the low 16 bits of the port number select the port and
// only the low 8 bits of the value are sent.
std::uint8_t InPort(int port);
void OutPort(int port, int value);

// The last byte OutPort sent to the control register through the current way: what the
// receiver's power and mute lines were last told, known without reading the port back.
// Nothing until a byte has been sent that way.
std::optional<std::uint8_t> LastSentToControl();
void ForgetSentToControl();

// The receiver as the last run left it, asked of the current way once at start: its reads, if
// any, are the only port traffic, and nothing is written. The control byte found then counts
// as the last one sent. Nothing where the way cannot tell (the simulated receiver).
std::optional<ReceiverAsLeft> AsLeft();
// The tuning byte last sent and its inversion kept for the next start, now and with each
// control write from now on, where the way keeps anything (the device).
void KeepTuning(bool inverted);

// The way InPort and OutPort reach the hardware; changed only through ScopedPortBackend.
PortBackend*& PortBackendSetting();

// Sends InPort and OutPort a way for the life of a scope; the backend must outlive it. Each
// way starts with nothing sent through it.
class ScopedPortBackend : public seam::ScopedSwap<PortBackend*, &PortBackendSetting> {
public:
    explicit ScopedPortBackend(PortBackend& backend) : ScopedSwap(&backend) {
        ForgetSentToControl();
    }
    ~ScopedPortBackend() { ForgetSentToControl(); }
    ScopedPortBackend(const ScopedPortBackend&) = delete;
    ScopedPortBackend& operator=(const ScopedPortBackend&) = delete;
};

} // namespace io
