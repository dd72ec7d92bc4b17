// DORVIKEL: the control panel of an FM receiver on the first parallel port.
#include "AccessNotice.h"
#include "Capabilities.h"
#include "FallbackPort.h"
#include "PortAccess.h"
#include "PortFallback.h"
#include "SystemCalls.h"
#include "SystemTimerEngine.h"
#include "TerminationSignals.h"
#include "Unit1.h"
#include "io.h"

#include <QApplication>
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

} // namespace

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::fputs("dorvikel: there is no display to show the window on (DISPLAY and "
                   "WAYLAND_DISPLAY are empty).\nStart it from a desktop session, or under a "
                   "virtual display: xvfb-run -a dorvikel\n",
                   stderr);
        return 1;
    }
    // The way to the port is chosen while the process still holds whatever privilege it was
    // given; then every capability goes, before any toolkit code runs.
    io::PortAccess access = io::OpenPortAccess(io::HostSystemCalls());
    try {
        io::DropAllCapabilities();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dorvikel: %s\n", e.what());
        return 1;
    }
    const QString way = QString::fromStdString(io::DescribeWay(access.way));
    const QString notice = QString::fromStdString(io::RefusalNotice(access, programPath()));
    if (!notice.isEmpty())
        std::fputs(notice.toLocal8Bit().constData(), stderr);
    io::FallbackPort port(std::move(access.backend));
    io::ScopedPortBackend usePort(port);

    tk::BlockTerminationSignals();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DORVIKEL"));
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
