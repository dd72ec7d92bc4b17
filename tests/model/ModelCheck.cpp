// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelCheck.h"

#include "PanelDriver.h"
#include "PanelModel.h"

// Replays a run on the real window and on a model until what the two show differs, then cuts a
// failing run down by replaying shorter copies of it. Both jobs can borrow a window kept per
// locale; without that pool each check builds its own.
ReusedWindows::ReusedWindows() = default;
// Defined here because destroying the unique_ptrs needs PanelDriver complete, and the header only
// declares it.
ReusedWindows::~ReusedWindows() = default;

PanelDriver& ReusedWindows::forRun(RunLocale locale) {
    std::unique_ptr<PanelDriver>& window = windows_[static_cast<std::size_t>(locale)];
    if (!window || !window->reset()) {
        // Destroys a window that would not reset before its successor is built, so the two never
        // coexist.
        window.reset();
        window = std::make_unique<PanelDriver>(locale);
    }
    return *window;
}

std::string CheckAgainstModel(const PanelRun& run, ReusedWindows* windows) {
    const auto locale = static_cast<RunLocale>(run.locale);
    std::unique_ptr<PanelDriver> fresh;
    PanelDriver& panel =
        windows ? windows->forRun(locale) : *(fresh = std::make_unique<PanelDriver>(locale));
    const PanelDriver::Playing playing(panel);
    panel.useStations(run.stations);
    panel.useCarrier(run.carrier);
    PanelModel model(locale, run.stations, run.carrier);
    if (std::string difference = Difference(model.observed(), panel.observed());
        !difference.empty())
        return "at the start: " + difference;
    for (std::size_t step = 0; step < run.actions.size(); ++step) {
        // Resolved once, before either side moves, so both apply the same action.
        const PanelAction action = panel.resolve(run.actions[step]);
        model.apply(action);
        panel.apply(action);
        const std::string difference = Difference(model.observed(), panel.observed());
        if (!difference.empty())
            return "after step " + std::to_string(step + 1) + " (" + Describe(run.actions[step]) +
                   "): " + difference;
    }
    return {};
}

PanelRun Shrink(PanelRun run, ReusedWindows* windows) {
    for (bool shorter = true; shorter;) {
        shorter = false;
        // Going backwards keeps the lower indexes valid after an erase. Any difference counts, not
        // just the first one found, and passes repeat until one removes nothing.
        for (std::size_t i = run.actions.size(); i-- > 0;) {
            PanelRun without = run;
            without.actions.erase(without.actions.begin() + static_cast<std::ptrdiff_t>(i));
            if (!CheckAgainstModel(without, windows).empty()) {
                run = std::move(without);
                shorter = true;
            }
        }
    }
    return run;
}
