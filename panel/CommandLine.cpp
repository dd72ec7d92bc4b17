/*
 * Turns the program's arguments into one result that says either to end at once or which port to
 * use. Every option, the toolkit's own included, is registered first, because the parser refuses
 * what it does not know. Mistakes are then looked for, so help and version are answered only on a
 * line without any. What is left picks the port; with neither port option given it stays
 * Automatic.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace {

// The options QApplication takes for itself, accepted here so that they reach it.
const char* const QtOptionsWithValue[] = {
    "platform",     "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon",  "qwindowtitle",       "session",       "display", "geometry",
    "style",        "stylesheet",         "name",          "title",   "visual",
    "qmljsdebugger"};
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The command line's words, translated under the context "CommandLine".
class Words {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Each mistake ends here: the message gets the program's name before it and the usage line after
// it, and the exit code becomes 2 in place of 0.
CommandLine mistake(const QString& message) {
    CommandLine result;
    result.exitNow = true;
    result.exitCode = UsageError;
    result.answer = QStringLiteral("dorvikel: ") + message + u'\n' +
                    Words::tr("Usage: dorvikel [--device path | --simulate]") + u'\n';
    return result;
}

} // namespace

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
    const QCommandLineOption device(
        QStringLiteral("device"),
        Words::tr(
            "Reach the receiver through this parallel-port device (ppdev), such as "
            "/dev/parport1 for a second port or a PCIe card, instead of direct port access or "
            "/dev/parport0."),
        Words::tr("path"));
    const QCommandLineOption simulate(
        QStringLiteral("simulate"),
        Words::tr("Drive the built-in simulated receiver and touch no hardware."));
    parser.addOptions({help, version, device, simulate});
    // Declared with a value so that the parser takes the next word along: otherwise the xcb of
    // "-platform xcb" would count as a stray argument and be refused below.
    for (const char* name : QtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    QStringList arguments;
    // The program's name stays in the list, as parse() skips the first entry.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Unlike process(), parse() neither prints nor ends the program; it returns false for an
    // unknown option or a missing value.
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return mistake(
            Words::tr("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    if (parser.isSet(device) && parser.isSet(simulate))
        return mistake(Words::tr("--device and --simulate cannot go together"));
    CommandLine result;
    // Holds for help and version, which leave exitCode at 0, and is taken back once neither was
    // asked for. Help is looked at first, so it wins when both are given.
    result.exitNow = true;
    if (parser.isSet(help)) {
        // Qt leaves off the last line's end when that line was wrapped.
        result.answer = parser.helpText();
        if (!result.answer.endsWith(u'\n'))
            result.answer += u'\n';
        return result;
    }
    if (parser.isSet(version)) {
        result.answer = QStringLiteral("dorvikel " DORVIKEL_VERSION "\n");
        return result;
    }
    result.exitNow = false;
    if (parser.isSet(device)) {
        result.port = CommandLine::Port::Device;
        // Given more than once, the last path counts.
        result.devicePath = parser.value(device);
    } else if (parser.isSet(simulate)) {
        result.port = CommandLine::Port::Simulated;
    }
    return result;
}
