#pragma once

#include "PanelActions.h"

#include <string>

// Plays the run's actions on the real window and on the model side by side and compares what
// can be seen after every step. Returns the first difference, with the step it came at; empty
// if none.
std::string CheckAgainstModel(const PanelRun& run);

// Leaves out steps while the difference remains, so that what is reported is short.
PanelRun Shrink(PanelRun run);
