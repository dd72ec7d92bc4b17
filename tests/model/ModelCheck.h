#pragma once

#include "PanelActions.h"
#include "PanelObservation.h"

#include <memory>
#include <string>

class PanelDriver;

// The window of the last run, put back to its start for the next run in the same locale
// instead of building a new one: for a fuzzer, where building is most of a short run's cost.
// Only one window lives at a time: picks from lists on a window beside another were seen to
// fail now and then.
class ReusedWindows {
public:
    ReusedWindows();
    ~ReusedWindows();
    ReusedWindows(const ReusedWindows&) = delete;
    ReusedWindows& operator=(const ReusedWindows&) = delete;

    // A window at its start in the run's locale: the last one put back, or a new one.
    PanelDriver& forRun(RunLocale locale);
    // Lets the window go, for a run that needs a new one.
    void drop();

private:
    std::unique_ptr<PanelDriver> window_;
    RunLocale locale_ = RunLocale::C;
};

// Plays the run's actions on the real window and on the model side by side and compares what
// can be seen after every step. Returns the first difference, with the step it came at; empty
// if none. The window is a new one, or one of those given, put back to its start.
std::string CheckAgainstModel(const PanelRun& run, ReusedWindows* windows = nullptr);

// Leaves out steps while the difference remains, so that what is reported is short.
PanelRun Shrink(PanelRun run, ReusedWindows* windows = nullptr);
