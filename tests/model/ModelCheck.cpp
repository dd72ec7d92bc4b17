#include "ModelCheck.h"

#include "PanelDriver.h"
#include "PanelModel.h"

#include <algorithm>

ReusedWindows::ReusedWindows() = default;
ReusedWindows::~ReusedWindows() = default;

PanelDriver& ReusedWindows::forRun(RunLocale locale) {
    if (!window_ || locale_ != locale || !window_->reset()) {
        window_.reset();
        window_ = std::make_unique<PanelDriver>(locale);
        locale_ = locale;
    }
    return *window_;
}

void ReusedWindows::drop() {
    window_.reset();
}

std::string CheckAgainstModel(const PanelRun& run, ReusedWindows* windows) {
    const auto locale = static_cast<RunLocale>(run.locale);
    // A list opened on a window put back was seen to fail now and then, for a reason not yet
    // found: runs that open one get a new window, alone.
    const bool opensList = std::any_of(run.actions.begin(), run.actions.end(), [](const auto& a) {
        return a.kind == PanelAction::StationClick || a.kind == PanelAction::PortPick;
    });
    if (windows && opensList)
        windows->drop();
    std::unique_ptr<PanelDriver> fresh;
    PanelDriver& panel = windows && !opensList ? windows->forRun(locale)
                                               : *(fresh = std::make_unique<PanelDriver>(locale));
    const PanelDriver::Playing playing(panel);
    PanelModel model(locale);
    if (std::string difference = Difference(model.observed(), panel.observed());
        !difference.empty())
        return "at the start: " + difference;
    for (std::size_t step = 0; step < run.actions.size(); ++step) {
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
