// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandTable.h"

#include "BusNames.h"
#include "Calibration.h"
#include "Player.h"
#include "RemoteWords.h"
#include "TableRow.h"
#include "VisibleText.h"

#include <QtGlobal>
#include <array>
#include <cmath>

namespace remote {

namespace {

using Reading = std::variant<CommandCall, QString>;

// The call keeps a pointer to its row, so the row has to outlive it; the rows in the table below
// last as long as the program.
CommandCall callOf(const CommandRow& row, const QVariant& argument) {
    return {&row, QString::fromLatin1(row.busMethod), argument};
}

// --tune: a code, or a frequency that the panel's calibration turns into one.
Reading readTune(const CommandRow& row, const QString& value) {
    // The suffix is matched with its case: "101.4mhz" falls through to the code branch and is
    // refused there as not being a code.
    if (value.endsWith(QLatin1String("MHz"))) {
        const std::optional<int> kHz = userfiles::ParseMegahertz(value.chopped(3));
        if (!kHz)
            return Words::tr("--tune needs a frequency from 30 to 300 MHz, as 101.4MHz, not '%1'")
                .arg(tk::Visible(value));
        // The method differs from the row's own "Tune", and tune tells the two kinds of call apart
        // by it. 101.4MHz is parsed to 101400 kHz and travels as 101.4.
        return CommandCall{&row, TuneFrequencyMethod, *kHz / 1000.0};
    }
    bool number = false;
    // toInt takes the whole text or fails, so "94x" and an empty value are refused, and "256"
    // fails the range check.
    const int code = value.toInt(&number);
    if (!number || !IsTuningCode(code))
        return Words::tr("--tune needs a code from 0 to 255, not '%1'").arg(tk::Visible(value));
    return callOf(row, code);
}

std::optional<QString> tune(const Player& player, const CommandCall& call, const Say& say) {
    if (call.method != TuneFrequencyMethod) {
        player.tune(call.argument.toInt());
        return std::nullopt;
    }
    // The frequency as given, in whole kHz: the megahertz on the bus are kHz / 1000.
    const auto outcome = player.tuneFrequency(std::round(call.argument.toDouble() * 1000.0));
    // A refusal is returned as the mistake, which stops the commands after this one.
    if (const auto* refused = std::get_if<FrequencyRefused>(&outcome))
        return Messages::frequencyRefused(refused->message);
    const auto& tuned = std::get<FrequencyTuned>(outcome);
    // Without anyone to tell, the frequency is tuned all the same; only the message with the code
    // and the frequency is left out.
    if (say)
        say(Messages::tunedToFrequency(
            tuned.code, userfiles::MegahertzText(tuned.frequency.kHz, tuned.frequency.decimals)));
    return std::nullopt;
}

// Only a blank value is refused here. Whether the station exists is settled in pickStation,
// against the list of the panel that carries out the call.
Reading readStation(const CommandRow& row, const QString& value) {
    if (value.trimmed().isEmpty())
        return Words::tr("--station needs a station's name or its place in the list");
    return callOf(row, value);
}

std::optional<QString> pickStation(const Player& player, const CommandCall& call, const Say&) {
    // A text over 64 characters is not looked up at all and gets the same answer as a station that
    // is not in the list.
    const QString nameOrPlace = call.argument.toString();
    const std::optional<int> station =
        nameOrPlace.size() <= LongestStationText ? player.findStation(nameOrPlace) : std::nullopt;
    if (!station)
        return Messages::noSuchStation(nameOrPlace, player.stationNames());
    player.pickStation(*station);
    return std::nullopt;
}

// Takes the two words exactly, so "On" or "1" is a mistake. Power and mute share this reader, so
// the message takes the option's name from the row.
Reading readOnOrOff(const CommandRow& row, const QString& value) {
    if (value == QLatin1String("on"))
        return callOf(row, true);
    if (value == QLatin1String("off"))
        return callOf(row, false);
    return Words::tr("--%1 takes on or off, not '%2'")
        .arg(QString::fromLatin1(row.option), tk::Visible(value));
}

std::optional<QString> setPower(const Player& player, const CommandCall& call, const Say&) {
    player.setPower(call.argument.toBool());
    return std::nullopt;
}

std::optional<QString> setMute(const Player& player, const CommandCall& call, const Say&) {
    player.setMute(call.argument.toBool());
    return std::nullopt;
}

// The order of the rows is the order in which the commands are queued: tuning or station, then
// power, then mute. An exclusion stands in the earlier row only; if station named tune as well,
// CommandOptions::usage would skip both as the other's choice and show neither.
constexpr std::array Rows{
    CommandRow{"tune", QT_TRANSLATE_NOOP("remote", "code"),
               QT_TRANSLATE_NOOP("remote",
                                 "Tune to this code, 0 to 255, as the tuning slider does; or, "
                                 "with a calibration in the settings, to the code nearest a "
                                 "frequency, as 101.4MHz."),
               "Tune", "station", readTune, tune},
    CommandRow{"station", QT_TRANSLATE_NOOP("remote", "name"),
               QT_TRANSLATE_NOOP("remote",
                                 "Pick this station from the list, by its name or its place in "
                                 "the list (from 1), as a pick with the mouse does."),
               "PickStation", nullptr, readStation, pickStation},
    CommandRow{"power", "on|off",
               QT_TRANSLATE_NOOP("remote", "Switch the receiver on or off with the Power button; "
                                           "already in that state, nothing is written."),
               "SetPower", nullptr, readOnOrOff, setPower},
    CommandRow{"mute", "on|off",
               QT_TRANSLATE_NOOP("remote", "Mute or unmute with the MUTE button; already in "
                                           "that state, nothing is written."),
               "SetMute", nullptr, readOnOrOff, setMute},
};

} // namespace

std::span<const CommandRow> CommandRows() {
    return Rows;
}

const CommandRow& CommandOf(std::string_view option) {
    return seam::RowOf(CommandRows(), option, &CommandRow::option);
}

// For "tune" this is the method that takes a code; a call with a frequency goes by
// TuneFrequencyMethod, which has no row.
QString BusMethodOf(std::string_view option) {
    return QString::fromLatin1(CommandOf(option).busMethod);
}

} // namespace remote
