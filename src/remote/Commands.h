// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace remote {

// A tuning code is the byte the data register takes.
inline constexpr bool IsTuningCode(int code) {
    return code >= 0 && code <= 255;
}

// What the command line asks the panel to do, through the running one or a new one. On and off
// are states: a panel already in that state is left as it is.
struct Commands {
    std::optional<int> tune;        // a tuning code, 0 to 255
    std::optional<int> tuneKHz;     // a frequency, tuned to by the panel's calibration
    std::optional<QString> station; // a station's name, or its place in the list from 1
    std::optional<bool> power;
    std::optional<bool> mute;

    bool any() const { return tune || tuneKHz || station || power || mute; }
};

} // namespace remote
