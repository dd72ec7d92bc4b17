// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewPanelOptions.h"

#include "TableRow.h"

#include <QtGlobal>
#include <array>

namespace {

// Keeps the options for a new panel in one constant table, which the two functions below hand out
// whole or one row at a time. The help texts and the translatable value names are only marked by
// QT_TRANSLATE_NOOP: the table holds the English, and whoever shows one looks it up at run time
// under the same "CommandLine" context. A value name left unmarked, such as "x|hold", is the very
// words to type. The array takes its length from the rows, so a new one needs no count changed,
// but each must spell out its type for that to work.
constexpr std::array Rows{
    NewPanelOption{
        "device", QT_TRANSLATE_NOOP("CommandLine", "path"),
        QT_TRANSLATE_NOOP("CommandLine",
                          "Reach the receiver through this parallel-port device (ppdev), such as "
                          "/dev/parport1 for a second port or a PCIe card, instead of direct port "
                          "access or /dev/parport0.")},
    NewPanelOption{
        "simulate", nullptr,
        QT_TRANSLATE_NOOP("CommandLine",
                          "Drive the built-in simulated receiver and touch no hardware.")},
    NewPanelOption{
        "stations", QT_TRANSLATE_NOOP("CommandLine", "file"),
        QT_TRANSLATE_NOOP("CommandLine",
                          "Use the station list in this file instead of the one in "
                          "$XDG_CONFIG_HOME/dorvikel/stations (a home list and a cottage list).")},
    NewPanelOption{
        "record", QT_TRANSLATE_NOOP("CommandLine", "file"),
        QT_TRANSLATE_NOOP("CommandLine",
                          "Record every change the port monitor reads, from start to close, and "
                          "save it then in this file: a .vcd file (value change dump, for GTKWave "
                          "or PulseView) or a .csv file (time in ms, port, value). With -, the "
                          "value change dump goes to standard output as it is read, for a reader "
                          "that shows it live: | shmidcat | gtkwave -v -I, or | sigrok-cli -I vcd "
                          "-i -.")},
    NewPanelOption{
        "record-gaps", "x|hold",
        QT_TRANSLATE_NOOP("CommandLine",
                          "How a value change dump shows the ticks the monitor missed: x, "
                          "unknown, as GTKWave draws it (the default), or hold, the last level "
                          "held, for sigrok and PulseView, which draw x as 0. The wire "
                          "monitor.gap is 1 through them either way.")},
    NewPanelOption{"trace", nullptr,
                   QT_TRANSLATE_NOOP("CommandLine",
                                     "Open the trace window at start: each line of the port read, "
                                     "high and low over time (also Ctrl+T in the window).")},
};

} // namespace

// The span looks straight into the constant table, so it stays valid for the whole run and keeps
// the rows' order.
std::span<const NewPanelOption> NewPanelOptions() {
    return Rows;
}

// Matches on the name field, given without leading dashes: "trace" finds the row whose valueName
// is nullptr, a flag. The reference points into the table, so it may be kept.
const NewPanelOption& NewPanelOptionOf(std::string_view name) {
    return seam::RowOf(NewPanelOptions(), name, &NewPanelOption::name);
}
