#include "CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

namespace {

// The options QApplication takes for itself, accepted here so that they reach it.
const char* const QtOptionsWithValue[] = {
    "platform",     "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon",  "qwindowtitle",       "session",       "display", "geometry",
    "style",        "stylesheet",         "name",          "title",   "visual",
    "qmljsdebugger"};
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
    QCommandLineParser parser;
    // "-platform xcb" is Qt's way of writing an option: one dash, a whole word.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Control panel of an FM receiver on the PC's parallel port: tuning, "
                       "presets, power and mute, band scan, a port monitor and a sleep timer."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption device(
        QStringLiteral("device"),
        QStringLiteral("Reach the receiver through this parallel-port device (ppdev), such as "
                       "/dev/parport1 for a second port or a PCIe card, instead of direct port "
                       "access or /dev/parport0."),
        QStringLiteral("path"));
    const QCommandLineOption simulate(
        QStringLiteral("simulate"),
        QStringLiteral("Drive the built-in simulated receiver and touch no hardware."));
    parser.addOptions({help, version, device, simulate});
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
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString usage = QStringLiteral("Usage: dorvikel [--device path | --simulate]\n");
    CommandLine result;
    result.exitNow = true;
    if (!parser.parse(arguments)) {
        print(stderr, QStringLiteral("dorvikel: ") + parser.errorText() + u'\n' + usage);
        result.exitCode = UsageError;
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("dorvikel: unexpected argument '%1'\n")
                              .arg(parser.positionalArguments().first()) +
                          usage);
        result.exitCode = UsageError;
        return result;
    }
    if (parser.isSet(device) && parser.isSet(simulate)) {
        print(stderr,
              QStringLiteral("dorvikel: --device and --simulate cannot go together\n") + usage);
        result.exitCode = UsageError;
        return result;
    }
    if (parser.isSet(help)) {
        print(stdout, parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                QStringLiteral("dorvikel")));
        return result;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("dorvikel " DORVIKEL_VERSION "\n"));
        return result;
    }
    result.exitNow = false;
    if (parser.isSet(device)) {
        result.port = CommandLine::Port::Device;
        result.devicePath = parser.value(device);
    } else if (parser.isSet(simulate)) {
        result.port = CommandLine::Port::Simulated;
    }
    return result;
}
