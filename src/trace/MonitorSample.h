// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>

namespace trace {

// One read of the monitor: the port named in the port box, the byte it gave, and the tick's
// slot on the timer's clock.
struct MonitorSample {
    int port;
    std::uint8_t value;
    std::chrono::nanoseconds time;
};

} // namespace trace
