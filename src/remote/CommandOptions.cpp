// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandOptions.h"

#include "Calibration.h"
#include "CommandTable.h"
#include "RemoteWords.h"
#include "VisibleText.h"

#include <QCoreApplication>

namespace remote {

namespace {

std::optional<bool> onOrOff(const QString& value) {
    if (value == QLatin1String("on"))
        return true;
    if (value == QLatin1String("off"))
        return false;
    return std::nullopt;
}

// A command line option of the command table, as --help shows it.
QCommandLineOption OptionOf(const CommandRow& row) {
    return {QString::fromLatin1(row.option), QCoreApplication::translate("remote", row.help),
            QCoreApplication::translate("remote", row.valueName)};
}

} // namespace

CommandOptions::CommandOptions()
    : tune_(OptionOf(CommandOf("tune"))), station_(OptionOf(CommandOf("station"))),
      power_(OptionOf(CommandOf("power"))), mute_(OptionOf(CommandOf("mute"))) {}

void CommandOptions::addTo(QCommandLineParser& parser) const {
    for (const CommandRow& row : CommandRows())
        parser.addOption(OptionOf(row));
}

std::optional<QString> CommandOptions::read(const QCommandLineParser& parser,
                                            Commands& commands) const {
    if (parser.isSet(tune_) && parser.isSet(station_))
        return Words::tr("--tune and --station cannot go together");
    if (parser.isSet(tune_) && parser.value(tune_).endsWith(QLatin1String("MHz"))) {
        const QString value = parser.value(tune_);
        commands.tuneKHz = userfiles::ParseMegahertz(value.chopped(3));
        if (!commands.tuneKHz)
            return Words::tr("--tune needs a frequency from 30 to 300 MHz, as 101.4MHz, not '%1'")
                .arg(tk::Visible(value));
    } else if (parser.isSet(tune_)) {
        bool number = false;
        const int code = parser.value(tune_).toInt(&number);
        if (!number || !IsTuningCode(code))
            return Words::tr("--tune needs a code from 0 to 255, not '%1'")
                .arg(tk::Visible(parser.value(tune_)));
        commands.tune = code;
    }
    if (parser.isSet(station_)) {
        if (parser.value(station_).trimmed().isEmpty())
            return Words::tr("--station needs a station's name or its place in the list");
        commands.station = parser.value(station_);
    }
    for (const auto& [option, state] :
         {std::pair{&power_, &commands.power}, std::pair{&mute_, &commands.mute}}) {
        if (!parser.isSet(*option))
            continue;
        *state = onOrOff(parser.value(*option));
        if (!*state)
            return Words::tr("--%1 takes on or off, not '%2'")
                .arg(option->names().first(), tk::Visible(parser.value(*option)));
    }
    return std::nullopt;
}

QString CommandOptions::examples() {
    return Words::tr(
        "\nCommands go to the panel already running in this session, or to a new one when\n"
        "none runs; a second start without them brings the running panel to the front.\n"
        "  dorvikel --station Классик       pick a station by its name\n"
        "  dorvikel --station 3 --power on  the third station, the receiver on\n"
        "  dorvikel --tune 94 --mute off    tune to code 94, the sound on\n"
        "  dorvikel --tune 101.4MHz         the code nearest 101.4 MHz, by the calibration\n"
        "A wake-up at 7:00 on weekdays with cron (crontab -e; your user id in the path):\n"
        "  0 7 * * 1-5 DISPLAY=:0 XDG_RUNTIME_DIR=/run/user/1000 dorvikel --station 3 --power on\n"
        "or with a systemd user timer:\n"
        "  systemd-run --user --on-calendar='07:00' dorvikel --station 3 --power on\n");
}

} // namespace remote
