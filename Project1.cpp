// DORVIKEL: the control panel of an FM receiver on the first parallel port.
#include "AccessNotice.h"
#include "Capabilities.h"
#include "CommandLine.h"
#include "FallbackPort.h"
#include "PortAccess.h"
#include "PortFallback.h"
#include "SystemCalls.h"
#include "SystemTimerEngine.h"
#include "TerminationSignals.h"
#include "Translations.h"
#include "Unit1.h"
#include "io.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <filesystem>

namespace {

std::string programPath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("dorvikel") : path.string();
}

// Qt would abort with a trace of its own when there is no display to open the window on.
bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

io::PortAccess openPort(const CommandLine& line) {
    switch (line.port) {
    case CommandLine::Port::Device:
        return io::OpenDeviceAccess(io::HostSystemCalls(), line.devicePath.toStdString());
    case CommandLine::Port::Simulated:
        return io::SimulatedAccess();
    case CommandLine::Port::Automatic:
        break;
    }
    return io::OpenPortAccess(io::HostSystemCalls());
}

QString describeWay(const CommandLine& line, io::PortWay way, const std::string& devicePath) {
    if (line.port == CommandLine::Port::Simulated)
        return QCoreApplication::translate(
            "Project1", "simulated receiver (--simulate: no hardware is touched)");
    return QString::fromStdString(io::DescribeWay(way, devicePath));
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

bool dropCapabilities() {
    try {
        io::DropAllCapabilities();
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dorvikel: %s\n", e.what());
        return false;
    }
}

// Help, the version, a mistake on the command line, or no display: none of them needs the
// port, so every capability goes before Qt starts, and the answer is in the user's language.
int answerAtOnce(int argc, char** argv, Translations& translations) {
    if (!dropCapabilities())
        return 1;
    QCoreApplication app(argc, argv);
    translations.install();
    const CommandLine line = ParseCommandLine(argc, argv);
    if (line.exitNow) {
        print(line.exitCode == 0 ? stdout : stderr, line.answer);
        return line.exitCode;
    }
    print(stderr, QCoreApplication::translate(
                      "Project1", "dorvikel: there is no display to show the window on (DISPLAY "
                                  "and WAYLAND_DISPLAY are empty).\nStart it from a desktop "
                                  "session, or under a virtual display: xvfb-run -a dorvikel\n"));
    return 1;
}

int runPanel(int argc, char** argv, const CommandLine& line, Translations& translations) {
    // The way to the port is chosen while the process still holds whatever privilege it was
    // given; then every capability goes, before any toolkit code runs.
    const std::string devicePath =
        line.port == CommandLine::Port::Device ? line.devicePath.toStdString() : io::ParportPath;
    io::PortAccess access = openPort(line);
    if (!dropCapabilities())
        return 1;
    io::FallbackPort port(std::move(access.backend));
    io::ScopedPortBackend usePort(port);

    tk::BlockTerminationSignals();
    QApplication app(argc, argv);
    translations.install();
    const QString way = describeWay(line, access.way, devicePath);
    const QString notice =
        QString::fromStdString(io::RefusalNotice(access, programPath(), devicePath));
    print(stderr, notice);
    QApplication::setApplicationName(QStringLiteral("DORVIKEL"));
    QGuiApplication::setDesktopFileName(QStringLiteral(DORVIKEL_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/org.dorvikel.dorvikel.svg")));
    QApplication::setStyle(QStringLiteral("Fusion"));
    tk::SystemTimerEngine timers;
    tk::ScopedTimerEngine useTimers(timers);

    TForm1 Form1;
    Form1.showPortWay(way, notice);
    FollowPortFallback(port, Form1);
    tk::CloseOnTerminationSignals(&Form1);
    Form1.show();
    if (!notice.isEmpty())
        ShowAccessNotice(&Form1, notice);
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    Translations translations;
    const CommandLine line = ParseCommandLine(argc, argv);
    if (line.exitNow || !displayAvailable())
        return answerAtOnce(argc, argv, translations);
    const int status = runPanel(argc, argv, line, translations);
    // Everything is closed and released by now.
    tk::EndByTerminationSignal();
    return status;
}
