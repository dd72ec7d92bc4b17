// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "CommandOptions.h"
#include "ConfigPaths.h"
#include "NewPanelOptions.h"
#include "PortWays.h"
#include "TraceFile.h"
#include "TraceFormats.h"
#include "VisibleText.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <string_view>

namespace {

// The options QApplication takes for itself, accepted here so that they reach it.
const char* const QtOptionsWithValue[] = {
    "platform",     "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon",  "qwindowtitle",       "session",       "display", "geometry",
    "style",        "stylesheet",         "name",          "title",   "visual",
    "qmljsdebugger"};
// These take no value, so rawValue has no need to skip a word after them.
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The command line's words, translated under the context "CommandLine".
class Words {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Builds the outcome of a failed parse: the caller has only to print the answer and end with the
// code given. The usage line's %1 takes the part that the remote commands describe themselves.
CommandLine mistake(const QString& message) {
    CommandLine result;
    result.exitNow = true;
    result.exitCode = UsageError;
    result.answer = QStringLiteral("dorvikel: ") + message + u'\n' +
                    Words::tr("Usage: dorvikel [--device path | --simulate] [--stations file] %1 "
                              "[--record file|-] [--record-gaps x|hold] [--trace]")
                        .arg(remote::CommandOptions::usage()) +
                    u'\n';
    return result;
}

// The value of a long option exactly as the bytes given (the parser's text would turn bytes
// that are not UTF-8 into replacement characters); the last one given counts, as for the
// parser.
std::string rawValue(int argc, char** argv, std::string_view name) {
    // Picks out Qt's options that take a value, so that the word after one is skipped rather than
    // read as an option: in "-title --device", the second word is the title.
    auto withValue = [](std::string_view option) {
        for (const char* qtOption : QtOptionsWithValue)
            if (option == qtOption)
                return true;
        return false;
    };
    std::string value;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // Options end here for the parser too, so nothing after it may count as a value.
        if (argument == "--")
            break;
        if (!argument.starts_with('-'))
            continue;
        // One dash and two count alike, to match the parser's mode for single-dash words.
        argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
        const std::size_t equals = argument.find('=');
        // Without an '=', equals is npos and substr takes the whole argument.
        // "--device=/dev/parport1" splits into "device" and the path at once; "--device
        // /dev/parport1" yields "device" alone, and the branch below takes the path from the next
        // argument.
        const std::string_view option = argument.substr(0, equals);
        if (option == name && equals != std::string_view::npos)
            value = argument.substr(equals + 1);
        else if (equals == std::string_view::npos && (option == name || withValue(option)) &&
                 i + 1 < argc) {
            ++i; // the next argument is the option's value
            if (option == name)
                value = argv[i];
        }
    }
    return value;
}

// An option of the new panel's table, as --help shows it.
QCommandLineOption OptionOf(const NewPanelOption& row) {
    const QString name = QString::fromLatin1(row.name);
    const QString help = QCoreApplication::translate("CommandLine", row.help);
    // A row without a value name becomes a plain flag; with one, the option takes a value.
    if (row.valueName == nullptr)
        return {name, help};
    return {name, help, QCoreApplication::translate("CommandLine", row.valueName)};
}

} // namespace

// Works in stages: describe the options, parse, turn away wrong or conflicting values, answer help
// or version, and only then fill in the panel's settings. A mistake is therefore reported even
// when --help is also given. Nothing is printed here and the process is not ended; the result
// tells the caller to do so.
CommandLine ParseCommandLine(int argc, char** argv) {
    QCommandLineParser parser;
    // "-platform xcb" is Qt's way of writing an option: one dash, a whole word.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Words::tr(
        "Control panel of an FM receiver on the PC's parallel port: tuning, presets, power "
        "and mute, band scan, a port monitor and a sleep timer."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Words::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Words::tr("Show the version and exit."));
    const QCommandLineOption diagnose(
        QStringLiteral("diagnose"),
        Words::tr("Report what the program finds of the parallel port (each way to it, the "
                  "ports the kernel knows, warnings, the registers as pin levels) and exit: 0 "
                  "when a real port would be used, 1 when only the simulated receiver is "
                  "left. Needs no display."));
    // These copies serve to question the parser later, which finds an option by its name. The loop
    // over the table below is what adds the options to the parser, so a row left out here is still
    // accepted.
    const QCommandLineOption device = OptionOf(NewPanelOptionOf("device"));
    const QCommandLineOption simulate = OptionOf(NewPanelOptionOf("simulate"));
    const QCommandLineOption stations = OptionOf(NewPanelOptionOf("stations"));
    const QCommandLineOption record = OptionOf(NewPanelOptionOf("record"));
    const QCommandLineOption recordGaps = OptionOf(NewPanelOptionOf("record-gaps"));
    const QCommandLineOption trace = OptionOf(NewPanelOptionOf("trace"));
    parser.addOptions({help, version, diagnose});
    for (const NewPanelOption& row : NewPanelOptions())
        parser.addOption(OptionOf(row));
    const remote::CommandOptions commands;
    commands.addTo(parser);
    for (const char* name : QtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        // Accepted but not listed, so that --help shows the program's own options.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // The program's name stays in as the first entry, because the parser skips that one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // parse only reports a failure, where process would print it and exit by itself; this way the
    // mistake carries the usage line and the exit code chosen here.
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return mistake(Words::tr("unexpected argument '%1'")
                           .arg(tk::Visible(parser.positionalArguments().first())));
    if (parser.isSet(device) && parser.isSet(simulate))
        return mistake(Words::tr("--device and --simulate cannot go together"));
    // An option can be set and still be empty, as in "--stations=", so its presence alone does not
    // prove that there is a path.
    if (parser.isSet(stations) && parser.value(stations).isEmpty())
        return mistake(Words::tr("--stations needs the path of a station list file"));
    if (parser.isSet(device) && parser.value(device).isEmpty())
        return mistake(Words::tr("--device needs the path of a parallel-port device, such as "
                                 "/dev/parport1"));
    // The dash has no file ending to judge, so it is kept out of the format check that follows.
    // Without --record the value is empty and this is false.
    const bool toStandardOutput = parser.value(record) == RecordToStandardOutput;
    if (parser.isSet(record) && !toStandardOutput && !trace::FormatOfFile(parser.value(record)))
        return mistake(Words::tr("--record needs a file named %1, or - for standard output, not "
                                 "'%2'")
                           .arg(trace::TraceEndingsInWords(), tk::Visible(parser.value(record))));
    const QString gaps = parser.value(recordGaps);
    if (parser.isSet(recordGaps) && gaps != QStringLiteral("x") && gaps != QStringLiteral("hold"))
        return mistake(Words::tr("--record-gaps takes x or hold, not '%1'").arg(tk::Visible(gaps)));
    // By now --record is absent, a dash or a file whose ending names a known format, as the check
    // above has turned away the rest.
    if (parser.isSet(recordGaps) &&
        trace::FormatOfFile(parser.value(record)) == trace::TraceFormat::Csv)
        return mistake(Words::tr("--record-gaps is for a value change dump (.vcd or -): a .csv "
                                 "recording marks each gap in a row of its own"));
    CommandLine result;
    // A returned text is the mistake; without one, the commands have been read into the result.
    if (const std::optional<QString> wrong = commands.read(parser, result.commands))
        return mistake(*wrong);
    if (parser.isSet(diagnose) && parser.isSet(simulate))
        return mistake(Words::tr("--diagnose reports on a real port and --simulate touches none: "
                                 "leave one of them out"));
    // Has to follow the reading of the commands, since it asks what that step put into the result.
    if (parser.isSet(diagnose) && result.commands.any())
        return mistake(Words::tr("--diagnose only reports on the port, and no panel would carry "
                                 "out --tune, --station, --power or --mute: leave them out, or "
                                 "--diagnose"));
    // Help and version leave with this flag set and the default exit code of 0; it is taken back
    // below when neither was asked for. Help wins when both are given.
    result.exitNow = true;
    if (parser.isSet(help)) {
        // Qt leaves off the last line's end when that line was wrapped.
        result.answer = parser.helpText();
        if (!result.answer.endsWith(u'\n'))
            result.answer += u'\n';
        result.answer += remote::CommandOptions::examples();
        return result;
    }
    if (parser.isSet(version)) {
        result.answer = QStringLiteral("dorvikel " DORVIKEL_VERSION "\n");
        return result;
    }
    result.exitNow = false;
    result.diagnose = parser.isSet(diagnose);
    result.stationsGiven = parser.isSet(stations);
    // A path named by the user and the default one end up in the same field, so stationsGiven is
    // what tells them apart.
    result.stationsPath = parser.isSet(stations)
                              ? parser.value(stations)
                              : userfiles::ConfigFilePath(QStringLiteral("stations"));
    result.recordPath = parser.value(record);
    // Only hold needs a step: x and an absent option both leave the field at its default, Unknown.
    if (gaps == QStringLiteral("hold"))
        result.recordGaps = trace::GapLevels::Held;
    result.trace = parser.isSet(trace);
    // Collects the names with their dashes but without their values, in the table's order rather
    // than the order typed.
    for (const NewPanelOption& row : NewPanelOptions())
        if (parser.isSet(QString::fromLatin1(row.name)))
            result.newPanelOptions << QStringLiteral("--") + QString::fromLatin1(row.name);
    // Turns an option such as --device into the single way to be used. A way without an option
    // cannot be asked for and is passed over; when no option matches, port.only stays as it was,
    // which leaves the choice of way open. If several matched, the last would stand, but --device
    // together with --simulate has been turned away above.
    for (const io::PortWayRow& way : io::PortWays()) {
        if (way.option == nullptr || !parser.isSet(QString::fromLatin1(way.option)))
            continue;
        result.port.only = way.way;
        if (way.optionNamesDevice)
            result.port.devicePath = rawValue(argc, argv, way.option);
    }
    return result;
}
