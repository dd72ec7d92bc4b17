// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

namespace seam {

// The one way code replaces a process-wide setting (the port's way, the timers' engine, the error
// report's presenter, the wall clock, the port layer's translation): for the life of a scope,
// after which exactly what was there before is put back, however the scope is left. Setting
// gives the setting's one place.
template <typename T, T& (*Setting)()> class ScopedSwap {
public:
    explicit ScopedSwap(T value) : previous_(std::exchange(Setting(), std::move(value))) {}
    ~ScopedSwap() { Setting() = std::move(previous_); }
    ScopedSwap(const ScopedSwap&) = delete;
    ScopedSwap& operator=(const ScopedSwap&) = delete;

private:
    T previous_;
};

} // namespace seam
