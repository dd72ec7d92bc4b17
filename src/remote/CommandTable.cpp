// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandTable.h"

#include "TableRow.h"

#include <QtGlobal>
#include <array>

namespace remote {

namespace {

constexpr std::array Rows{
    CommandRow{"tune", QT_TRANSLATE_NOOP("remote", "code"),
               QT_TRANSLATE_NOOP("remote",
                                 "Tune to this code, 0 to 255, as the tuning slider does; or, "
                                 "with a calibration in the settings, to the code nearest a "
                                 "frequency, as 101.4MHz."),
               "Tune"},
    CommandRow{"station", QT_TRANSLATE_NOOP("remote", "name"),
               QT_TRANSLATE_NOOP("remote",
                                 "Pick this station from the list, by its name or its place in "
                                 "the list (from 1), as a pick with the mouse does."),
               "PickStation"},
    CommandRow{"power", "on|off",
               QT_TRANSLATE_NOOP("remote", "Switch the receiver on or off with the Power button; "
                                           "already in that state, nothing is written."),
               "SetPower"},
    CommandRow{"mute", "on|off",
               QT_TRANSLATE_NOOP("remote", "Mute or unmute with the MUTE button; already in "
                                           "that state, nothing is written."),
               "SetMute"},
};

} // namespace

std::span<const CommandRow> CommandRows() {
    return Rows;
}

const CommandRow& CommandOf(std::string_view option) {
    return seam::RowOf(CommandRows(), option, &CommandRow::option);
}

QString BusMethodOf(std::string_view option) {
    return QString::fromLatin1(CommandOf(option).busMethod);
}

} // namespace remote
