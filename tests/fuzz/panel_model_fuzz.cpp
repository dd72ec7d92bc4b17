// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the whole window with runs of user actions read from the fuzzer's bytes and checks
// every step against the plain model of the panel. A difference is reported with the run that
// produced it, shrunk to a short one.
#include "ModelCheck.h"
#include "PanelActions.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Long enough for the scan to wrap and the log to fill, short enough to run many.
constexpr std::size_t MostActions = 300;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int arguments = *argc;
    // Kept to the end of the process: destroyed among the exit handlers, after Qt's own
    // globals, it would crash.
    new QApplication(arguments, *argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept for the process, as the application is.
    static auto* const windows = new ReusedWindows;
    PanelRun run = DecodeRun(data, size);
    if (run.actions.size() > MostActions)
        run.actions.resize(MostActions);
    const std::string difference = CheckAgainstModel(run, windows);
    if (difference.empty())
        return 0;
    // Reported from new windows, so that a difference is never one a reset left behind.
    if (CheckAgainstModel(run).empty()) {
        std::fprintf(stderr,
                     "divergence: a window put back to its start differs from a new one: "
                     "%s\nsteps:\n%s",
                     difference.c_str(), Describe(run).c_str());
        std::abort();
    }
    const PanelRun shortest = Shrink(run);
    std::fprintf(stderr, "divergence: %s\nsteps:\n%s", CheckAgainstModel(shortest).c_str(),
                 Describe(shortest).c_str());
    std::abort();
}
