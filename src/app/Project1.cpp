// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// DORVIKEL: the control panel of an FM receiver on the first parallel port.
#include "AccessNotice.h"
#include "AfterFirstPaint.h"
#include "Capabilities.h"
#include "ChildSignal.h"
#include "CommandLine.h"
#include "ConfigPaths.h"
#include "Diagnosis.h"
#include "DisplayGuard.h"
#include "FallbackPort.h"
#include "FileSizeSignal.h"
#include "FindStationsOffer.h"
#include "FirstPaintMark.h"
#include "HandOver.h"
#include "ParportFacts.h"
#include "PortAccess.h"
#include "PortLossNotice.h"
#include "ProgramFile.h"
#include "RecordToFile.h"
#include "RecordToStream.h"
#include "Remarks.h"
#include "Service.h"
#include "SessionBus.h"
#include "StandardStreams.h"
#include "SystemCalls.h"
#include "SystemTimers.h"
#include "TerminationSignals.h"
#include "TraceFile.h"
#include "Translations.h"
#include "Unit1.h"
#include "UserFilesToWindow.h"
#include "io.h"

#include <QApplication>
#include <QIcon>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Qt would abort with a trace of its own when there is no display to open the window on.
bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QString describeWay(const io::PortChoice& choice, io::PortWay way) {
    if (choice.only == io::PortWay::Simulated)
        return QCoreApplication::translate(
            "Project1", "simulated receiver (--simulate: no hardware is touched)");
    return QString::fromStdString(io::DescribeWay(way, choice.devicePath));
}

void sayOnStandardError(const QString& text) {
    WriteText(stderr, text);
}

void sayBusUnusable(const Translations& translations) {
    sayOnStandardError(translations.text(
        "Project1",
        QT_TRANSLATE_NOOP("Project1", "dorvikel: the session bus (DBUS_SESSION_BUS_ADDRESS) "
                                      "could not be reached or did not answer within 3 s, so "
                                      "the panel starts without the desktop's media controls "
                                      "and a second start's commands. Start it again once the "
                                      "bus answers to have them.\n")));
}

void printError(const std::exception& error) {
    WriteText(stderr, QStringLiteral("dorvikel: ") + QString::fromStdString(error.what()) + u'\n');
}

bool dropCapabilities() {
    try {
        io::DropAllCapabilities();
        return true;
    } catch (const std::exception& e) {
        printError(e);
        return false;
    }
}

// The answer goes to standard output with status 0; one that cannot be written there (a full
// disk) is an error, as for any command-line program. A closed pipe ends the program by
// SIGPIPE first, as it does for ls.
int answer(const CommandLine& line) {
    if (line.exitCode != 0) {
        WriteText(stderr, line.answer);
        return line.exitCode;
    }
    if (WriteText(stdout, line.answer))
        return 0;
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    WriteText(stderr, QCoreApplication::translate(
                          "Project1", "dorvikel: could not write to standard output (%1).\n")
                          .arg(reason));
    return 1;
}

// Help, the version, a mistake on the command line, or no display: none of them needs the
// port, so every capability goes before Qt starts, and the answer is in the user's language.
int answerAtOnce(int argc, char** argv, Translations& translations) {
    if (!dropCapabilities())
        return 1;
    QCoreApplication app(argc, argv);
    translations.install();
    // Read again now that the translations are installed: the first reading, before any
    // application, could word its answer only in English.
    const CommandLine line = ParseCommandLine(argc, argv);
    if (line.exitNow)
        return answer(line);
    WriteText(stderr,
              QCoreApplication::translate(
                  "Project1", "dorvikel: there is no display to show the window on (DISPLAY "
                              "and WAYLAND_DISPLAY are empty).\nStart it in the desktop "
                              "session on this machine's own screen, or from another computer "
                              "with ssh -X to this one. To try it without the receiver: "
                              "dorvikel --simulate\n"));
    return 1;
}

int runPanel(int argc, char** argv, const CommandLine& line, Translations& translations) {
    // The way to the port is chosen while the process still holds whatever privilege it was
    // given; then every capability goes, before any toolkit code runs.
    const io::ScopedRemarker remarks(&SayRemark);
    io::PortAccess access;
    try {
        access = io::OpenChosenAccess(io::HostSystemCalls(), line.port);
    } catch (const std::exception& e) {
        printError(e);
        return 1;
    }
    if (!dropCapabilities())
        return 1;
    io::FallbackPort port(std::move(access.backend));
    io::ScopedPortBackend usePort(port);

    BlockTerminationSignals();
    std::optional<DisplayGuard> guard(
        std::in_place,
        translations
            .text("Project1",
                  QT_TRANSLATE_NOOP("Project1", "dorvikel: the display could not be opened "
                                                "(%1).\nStart it in the desktop session on "
                                                "this machine's own screen, or from another "
                                                "computer with ssh -X to this one.\n"))
            .arg(DisplaySettings()));
    QApplication app(argc, argv);
    guard.reset();
    translations.install();
    // A place where the trace cannot be saved is known now, not after an hour of recording,
    // and said first: before the notice about the port, which would bury it.
    const bool recordToFile =
        !line.recordPath.isEmpty() && line.recordPath != RecordToStandardOutput;
    if (recordToFile)
        if (const std::optional<QString> problem = trace::TraceFileProblem(line.recordPath)) {
            sayOnStandardError(QStringLiteral("dorvikel: ") + *problem + u'\n');
            return 1;
        }
    const QString way = describeWay(line.port, access.way);
    const QString notice = QString::fromStdString(
        io::RefusalNotice(access, io::ThisProgram(io::HostSystemCalls()), line.port.devicePath) +
        io::WarningNotice(io::PortWarnings(access.way, io::KernelParports(io::HostSystemCalls()))));
    WriteText(stderr, notice);
    QApplication::setApplicationName(QStringLiteral("DORVIKEL"));
    QGuiApplication::setDesktopFileName(QStringLiteral(DORVIKEL_APP_ID));
    QApplication::setStyle(QStringLiteral("Fusion"));
    std::unique_ptr<tk::TimerEngine> timers;
    try {
        timers.reset(tk::NewSystemTimerEngine());
    } catch (const std::exception& e) {
        printError(e);
        return 1;
    }
    tk::ScopedTimerEngine useTimers(*timers);

    TForm1 Form1;
    UseUserStations(Form1, line.stationsPath);
    UseUserSettings(Form1, userfiles::ConfigFilePath(QStringLiteral("settings")));
    std::optional<RecordToFile> record;
    if (recordToFile)
        record.emplace(Form1.monitorSamples(), line.recordPath, &Form1.sentBytes(),
                       line.recordGaps);
    remote::Service remote(Form1, remote::SessionBusOrNone());
    Form1.askFilesOn(remote::SessionBusOrNone());
    if (const auto status = remote.start(line.commands, line.newPanelOptions, sayOnStandardError))
        return *status;
    // Only once this is the panel: a start that hands over writes no header to its reader.
    std::optional<RecordToStream> stream;
    if (!recordToFile && !line.recordPath.isEmpty())
        stream.emplace(Form1.monitorSamples(), &Form1.sentBytes(), line.recordGaps,
                       sayOnStandardError);
    Form1.showPortWay(way, notice);
    NoticePortLoss(port, Form1);
    CloseOnTerminationSignals(&Form1);
    // The icon is drawn by the desktop, not in the window; reading it loads the SVG engine.
    AfterFirstPaint(Form1, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/org.dorvikel.dorvikel.svg")));
    });
    // In a turn of its own, so that the monitor reads between the two.
    AfterFirstPaint(Form1, [&Form1] { Form1.prepareTrace(); });
    MarkFirstPaintWhenAsked(Form1);
    Form1.show();
    if (line.trace)
        Form1.showTrace();
    if (!notice.isEmpty())
        ShowAccessNotice(&Form1, notice);
    OfferFindStations(Form1);
    const int status = app.exec();
    if (stream)
        stream->finish();
    if (record && !record->save(sayOnStandardError))
        return status == 0 ? 1 : status;
    return status;
}

} // namespace

int main(int argc, char** argv) {
    SetUpStandardStreams();
    CollectChildren();
    FailWritesPastTheFileSizeLimit();
    Translations translations;
    const CommandLine line = ParseCommandLine(argc, argv);
    if (line.diagnose && !line.exitNow)
        return RunDiagnosis(argc, argv, line.port, translations);
    UseNoSessionBusWhereNoneRuns();
    if (!line.exitNow)
        if (const auto status = remote::HandOverBeforeStart(
                argc, argv, line.commands, line.newPanelOptions, [&] { translations.install(); },
                sayOnStandardError, [&] { sayBusUnusable(translations); }))
            return *status;
    if (line.exitNow || !displayAvailable())
        return answerAtOnce(argc, argv, translations);
    const int status = runPanel(argc, argv, line, translations);
    // Everything is closed and released by now.
    EndByTerminationSignal();
    return status;
}
