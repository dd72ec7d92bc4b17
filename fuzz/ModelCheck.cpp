/*
 * Plays one sequence of actions on the real panel and on its model side by side, stops at the
 * first step after which the two differ, and cuts a failing sequence down by replaying it with
 * single actions left out.
 */
#include "ModelCheck.h"

#include "PanelDriver.h"
#include "PanelModel.h"

std::string CheckAgainstModel(const std::vector<PanelAction>& actions) {
    PanelModel model;
    PanelDriver panel;
    for (std::size_t step = 0; step < actions.size(); ++step) {
        const PanelAction action = panel.resolve(actions[step]);
        model.apply(action);
        panel.apply(action);
        const std::string difference = Difference(model.observed(), panel.observed());
        if (!difference.empty())
            return "after step " + std::to_string(step + 1) + " (" + Describe(actions[step]) +
                   "): " + difference;
    }
    return {};
}

std::vector<PanelAction> Shrink(std::vector<PanelAction> actions) {
    for (bool shorter = true; shorter;) {
        shorter = false;
        // From the back, so that erasing an action leaves the indices still to be tried in place.
        for (std::size_t i = actions.size(); i-- > 0;) {
            std::vector<PanelAction> without = actions;
            without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
            if (!CheckAgainstModel(without).empty()) {
                actions = std::move(without);
                shorter = true;
            }
        }
    }
    return actions;
}
