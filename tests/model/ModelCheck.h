// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PanelActions.h"
#include "PanelObservation.h"

#include <array>
#include <memory>
#include <string>

class PanelDriver;

// A window for each locale, put back to its start for the next run in that locale instead of
// building a new one: for a fuzzer, where building is most of a short run's cost.
class ReusedWindows {
public:
    ReusedWindows();
    ~ReusedWindows();
    ReusedWindows(const ReusedWindows&) = delete;
    ReusedWindows& operator=(const ReusedWindows&) = delete;

    // A window at its start in the run's locale: the last one put back, or a new one.
    PanelDriver& forRun(RunLocale locale);

private:
    std::array<std::unique_ptr<PanelDriver>, static_cast<std::size_t>(RunLocale::Count)> windows_;
};

// Plays the run's actions on the real window and on the model side by side and compares what
// can be seen after every step. Returns the first difference, with the step it came at; empty
// if none. The window is a new one, or one of those given, put back to its start.
std::string CheckAgainstModel(const PanelRun& run, ReusedWindows* windows = nullptr);

// Leaves out steps while the difference remains, so that what is reported is short.
PanelRun Shrink(PanelRun run, ReusedWindows* windows = nullptr);
