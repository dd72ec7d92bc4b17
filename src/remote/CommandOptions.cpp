// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandOptions.h"

#include "CommandTable.h"
#include "RemoteWords.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <string_view>

namespace remote {

namespace {

// An option and its value, as the usage line shows it: "--tune code".
QString usageOf(const CommandRow& row) {
    QString usage = QStringLiteral("--") + QString::fromLatin1(row.option);
    // A flag has no value name and shows as "--name" alone.
    if (row.valueName != nullptr)
        usage += u' ' + QCoreApplication::translate("remote", row.valueName);
    return usage;
}

// A command line option of the command table, as --help shows it.
QCommandLineOption OptionOf(const CommandRow& row) {
    // For a flag, translate gives an empty string for the null value name, and an empty value name
    // is what tells Qt that the option takes no value.
    return {QString::fromLatin1(row.option), QCoreApplication::translate("remote", row.help),
            QCoreApplication::translate("remote", row.valueName)};
}

} // namespace

// Has to run before the parser processes the arguments: read asks about the same options by name,
// and the parser knows only those added to it.
void CommandOptions::addTo(QCommandLineParser& parser) const {
    for (const CommandRow& row : CommandRows())
        parser.addOption(OptionOf(row));
}

// Conflicts are looked for before any value is read, so "--tune x --station 3" is reported as a
// conflict and not as a bad code. On a mistake, the calls read before it are already in the list.
std::optional<QString> CommandOptions::read(const QCommandLineParser& parser,
                                            Commands& commands) const {
    // Which of two that set the same thing the user meant is not for the panel to guess.
    for (const CommandRow& row : CommandRows())
        if (row.excludes != nullptr && parser.isSet(QString::fromLatin1(row.option)) &&
            parser.isSet(QString::fromLatin1(row.excludes)))
            return Words::tr("--%1 and --%2 cannot go together")
                .arg(QString::fromLatin1(row.option), QString::fromLatin1(row.excludes));
    // Walks the table, not the command line: "--power on --station 3" queues the station first and
    // then the power.
    for (const CommandRow& row : CommandRows()) {
        const QString option = QString::fromLatin1(row.option);
        if (!parser.isSet(option))
            continue;
        // For an option given twice the parser returns the last value, so "--tune 5 --tune 94"
        // makes one call, with 94.
        std::variant<CommandCall, QString> reading = row.read(row, parser.value(option));
        if (auto* mistake = std::get_if<QString>(&reading))
            return *mistake;
        commands.calls.push_back(std::get<CommandCall>(std::move(reading)));
    }
    return std::nullopt;
}

// With the present table this gives "[--tune code | --station name] [--power on|off] [--mute
// on|off]": station is skipped as a row of its own, because tune excludes it, and comes in as
// tune's second choice.
QString CommandOptions::usage() {
    QStringList usage;
    for (const CommandRow& row : CommandRows()) {
        // A command that another excludes is shown with it, as the other choice.
        if (std::ranges::any_of(CommandRows(), [&](const CommandRow& other) {
                // The string_view makes this compare the text; two plain char pointers would be
                // compared by address.
                return other.excludes != nullptr && std::string_view(other.excludes) == row.option;
            }))
            continue;
        QString choice = usageOf(row);
        // Shows one alternative for each row, as excludes holds a single option. CommandOf throws
        // if that option is not in the table.
        if (row.excludes != nullptr)
            choice += QStringLiteral(" | ") + usageOf(CommandOf(row.excludes));
        usage << u'[' + choice + u']';
    }
    return usage.join(u' ');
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
