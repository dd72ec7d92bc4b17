#include "ModelCheck.h"

#include "PanelDriver.h"
#include "PanelModel.h"

std::string CheckAgainstModel(const PanelRun& run) {
    const auto locale = static_cast<RunLocale>(run.locale);
    PanelModel model(locale);
    PanelDriver panel(locale);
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

PanelRun Shrink(PanelRun run) {
    for (bool shorter = true; shorter;) {
        shorter = false;
        for (std::size_t i = run.actions.size(); i-- > 0;) {
            PanelRun without = run;
            without.actions.erase(without.actions.begin() + static_cast<std::ptrdiff_t>(i));
            if (!CheckAgainstModel(without).empty()) {
                run = std::move(without);
                shorter = true;
            }
        }
    }
    return run;
}
