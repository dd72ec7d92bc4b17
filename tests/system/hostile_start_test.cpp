// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started the unlucky ways a launcher, a script or a user may start it: with a
// standard descriptor closed, with no session bus, with a display that leads nowhere, with an
// output that cannot be written, with a path that is not UTF-8, in a terminal that is not UTF-8,
// with SIGCHLD ignored.
// Each start ends as a command-line program should, and none hangs.
#include "ProgramRun.h"
#include "QtPrinters.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <iconv.h>
#include <optional>

namespace {

QString linkOf(qint64 pid, int fd) {
    return QFile::symLinkTarget(
        QStringLiteral("/proc/%1/fd/%2").arg(QString::number(pid), QString::number(fd)));
}

class ClosedDescriptor : public ::testing::TestWithParam<int> {};

// The display's connection, or anything else, would take the closed number, and what the program
// writes to standard error would go into it.
TEST_P(ClosedDescriptor, IsOpenedOnDevNullAndTheProgramClosesOnTheSignal) {
    const QString script = QStringLiteral("exec \"$0\" \"$@\" %1>&-").arg(GetParam());
    ProgramRun run({QStringLiteral("sh"), QStringLiteral("-c"), script});
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.process.waitForFinished(1500)) << run.standardError().toStdString();
    EXPECT_EQ(linkOf(run.panelPid(), GetParam()), QStringLiteral("/dev/null"));
    EXPECT_TRUE(run.terminate());
}

INSTANTIATE_TEST_SUITE_P(Program, ClosedDescriptor, ::testing::Values(0, 1, 2));

struct Ended {
    int status;
    QProcess::ExitStatus exit;
    QByteArray out;
    QString err;
};

// The program run through sh with no display, for what QProcess cannot give it: a full
// output, an empty argument, a locale of the test's own.
Ended endOf(const QString& script, const std::function<void(QProcessEnvironment&)>& adjust = {}) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    UseLanguage(environment, QStringLiteral("C.UTF-8"));
    if (adjust)
        adjust(environment);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"), script, QStringLiteral(DORVIKEL_BINARY)});
    EXPECT_TRUE(program.waitForFinished(20000));
    return {program.exitCode(), program.exitStatus(), program.readAllStandardOutput(),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(HostileStart, AnAnswerThatCannotBeWrittenIsAnError) {
    for (const char* option : {"--help", "--version"}) {
        const Ended ended = endOf(QStringLiteral("exec \"$0\" %1 >/dev/full").arg(option));
        EXPECT_EQ(ended.status, 1) << option;
        EXPECT_TRUE(ended.err.contains(QStringLiteral("could not write to standard output (No "
                                                      "space left on device)")))
            << ended.err.toStdString();
    }
}

struct DisplayCase {
    const char* name;
    const char* variable;
    const char* value;
};

class DisplayLeadingNowhere : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayLeadingNowhere, GivesTheProgramsOwnMessageAndStatusOne) {
    const DisplayCase& display = GetParam();
    const Ended ended = endOf(QStringLiteral("exec \"$0\" --simulate"),
                              [&display](QProcessEnvironment& environment) {
                                  environment.insert(QString::fromLatin1(display.variable),
                                                     QString::fromLatin1(display.value));
                              });
    EXPECT_EQ(ended.exit, QProcess::NormalExit);
    EXPECT_EQ(ended.status, 1);
    EXPECT_TRUE(
        ended.err.contains(QStringLiteral("dorvikel: the display could not be opened (%1=%2)")
                               .arg(display.variable, display.value)))
        << ended.err.toStdString();
    EXPECT_TRUE(ended.err.contains(QStringLiteral("ssh -X"))) << ended.err.toStdString();
    EXPECT_FALSE(ended.err.contains(QStringLiteral("xvfb-run"))) << ended.err.toStdString();
    EXPECT_FALSE(ended.err.contains(QStringLiteral("Reinstalling"))) << ended.err.toStdString();
}

// A display number far above those xvfb-run -a hands out (99 down) and a desktop takes (0 up):
// the other checks' virtual displays, run beside this one, are never there.
INSTANTIATE_TEST_SUITE_P(Program, DisplayLeadingNowhere,
                         ::testing::Values(DisplayCase{"NoServer", "DISPLAY", ":4093"},
                                           DisplayCase{"UnknownPlatform", "QT_QPA_PLATFORM",
                                                       "nonsense"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A path is bytes: one that is not UTF-8 reaches open() as it was given.
TEST(HostileStart, ADevicePathThatIsNotUtf8ReachesTheSystemAsGiven) {
    QTemporaryDir dir;
    const QString trace = dir.filePath(QStringLiteral("trace"));
    ProgramRun run({QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("exec strace -qq -e trace=openat -o %1 \"$0\" --device "
                                   "\"$(printf '/nonexistent/pp\\351')\"")
                        .arg(trace)});
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.process.waitForFinished(2500)) << run.standardError().toStdString();
    EXPECT_TRUE(run.terminate());
    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray calls = file.readAll();
    EXPECT_TRUE(calls.contains("\"/nonexistent/pp\\351\"")) << calls.toStdString();
}

TEST(HostileStart, AnEmptyDevicePathIsAMistake) {
    const Ended ended = endOf(QStringLiteral("exec \"$0\" --device ''"));
    EXPECT_EQ(ended.status, 2);
    EXPECT_TRUE(ended.err.contains(QStringLiteral("--device needs the path")))
        << ended.err.toStdString();
}

QByteArray inKoi8(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    QByteArray out(utf8.size() * 2, '\0');
    const iconv_t converter = iconv_open("KOI8-R", "UTF-8");
    char* in = utf8.data();
    std::size_t inLeft = utf8.size();
    char* at = out.data();
    std::size_t outLeft = out.size();
    iconv(converter, &in, &inLeft, &at, &outLeft);
    iconv_close(converter);
    out.truncate(at - out.data());
    return out;
}

// A terminal set to KOI8-R gets the Russian help in KOI8-R; the locale is built for the test.
TEST(HostileStart, TheHelpReachesATerminalThatIsNotUtf8InItsEncoding) {
    QTemporaryDir locales;
    QProcess build;
    build.start(QStringLiteral("localedef"),
                {QStringLiteral("-i"), QStringLiteral("ru_RU"), QStringLiteral("-f"),
                 QStringLiteral("KOI8-R"), locales.filePath(QStringLiteral("ru_RU.KOI8-R"))});
    ASSERT_TRUE(build.waitForFinished(60000));
    ASSERT_TRUE(QDir(locales.filePath(QStringLiteral("ru_RU.KOI8-R"))).exists())
        << build.readAllStandardError().toStdString();
    const Ended ended =
        endOf(QStringLiteral("exec \"$0\" --help"), [&locales](QProcessEnvironment& environment) {
            environment.insert(QStringLiteral("LOCPATH"), locales.path());
            environment.insert(QStringLiteral("LANG"), QStringLiteral("ru_RU.KOI8-R"));
        });
    EXPECT_EQ(ended.status, 0);
    const QString words = QStringLiteral("Показать эту справку и выйти.");
    EXPECT_TRUE(ended.out.contains(inKoi8(words))) << ended.out.toStdString();
    EXPECT_FALSE(ended.out.contains(words.toUtf8()));
}

// Without a session bus the program starts none of its own (dbus-launch and a daemon left
// behind, a wait on every start): it runs no other program at all. A real X server, since the
// accessibility bridge that asks for the bus comes with it.
TEST(HostileStart, WithoutASessionBusNoBusIsLaunched) {
    QTemporaryDir dir;
    QProcess server;
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("640x480x24")});
    ASSERT_TRUE(server.waitForReadyRead(20000)) << "Xvfb did not start";
    const QString display = u':' + QString::fromLatin1(server.readLine().trimmed());
    const QString trace = dir.filePath(QStringLiteral("trace"));
    {
        ProgramRun run({QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-qq"),
                        QStringLiteral("-e"), QStringLiteral("trace=execve"), QStringLiteral("-o"),
                        trace},
                       {QStringLiteral("--simulate")}, QStringLiteral("C.UTF-8"),
                       [&display](QProcessEnvironment& environment) {
                           environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
                           environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
                           environment.insert(QStringLiteral("DISPLAY"), display);
                       });
        ASSERT_TRUE(run.started());
        ASSERT_FALSE(run.process.waitForFinished(3000)) << run.standardError().toStdString();
        EXPECT_TRUE(run.terminate());
    }
    server.terminate();
    server.waitForFinished(5000);
    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> programs;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.contains(" execve("))
            programs << line;
    ASSERT_FALSE(programs.isEmpty()) << "strace saw nothing";
    EXPECT_EQ(programs.size(), 1) << programs.join('\n').toStdString();
}

// A session bus of the test's own, with a monitor of the calls to the running panel.
class PrivateBus {
public:
    PrivateBus() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        if (!daemon_.waitForReadyRead(20000))
            return;
        address = QString::fromLatin1(daemon_.readLine().trimmed());
        bus_.emplace(QDBusConnection::connectToBus(address, QStringLiteral("private")));
        monitor_.start(
            QStringLiteral("dbus-monitor"),
            {QStringLiteral("--address"), address,
             QStringLiteral("type='method_call',interface='org.dorvikel.dorvikel.Panel'"),
             QStringLiteral("type='method_call',member='Ping'")});
    }
    ~PrivateBus() {
        bus_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("private"));
        for (QProcess* process : {&monitor_, &daemon_}) {
            process->terminate();
            process->waitForFinished(5000);
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool panelRuns() {
        for (int tries = 0; tries < 200; ++tries) {
            if (bus_ && bus_->interface()->isServiceRegistered(PanelName).value())
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    // The calls to the panel the monitor saw, up to a ping of the test's own to the path
    // given: once the monitor shows that ping, it has shown every call before it. Nothing when
    // it never does.
    std::optional<QByteArray> callsUpTo(const QString& path) {
        const QByteArray marker = "path=" + path.toLatin1() + ";";
        for (int tries = 0; bus_ && tries < 20 && !seen_.contains(marker); ++tries) {
            bus_->call(QDBusMessage::createMethodCall(PanelName, path,
                                                      QStringLiteral("org.freedesktop.DBus.Peer"),
                                                      QStringLiteral("Ping")));
            while (monitor_.waitForReadyRead(500))
                seen_ += monitor_.readAll();
        }
        const qsizetype at = seen_.indexOf(marker);
        if (at < 0)
            return std::nullopt;
        const QByteArray calls = seen_.left(at);
        seen_.remove(0, at + marker.size());
        return calls;
    }

    QString address;

private:
    static inline const QString PanelName = QStringLiteral("org.dorvikel.dorvikel");
    QProcess daemon_;
    QProcess monitor_;
    std::optional<QDBusConnection> bus_;
    QByteArray seen_;
};

// A launcher that ignores SIGCHLD leaves it ignored in the program: the second start must still
// learn that a panel runs, tell it the command once, and open no panel of its own.
TEST(HostileStart, WithSigchldIgnoredASecondStartHandsOverOnce) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    const auto onTheBus = [&bus](QProcessEnvironment& environment) {
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
    };
    ProgramRun first({}, {QStringLiteral("--simulate")}, QStringLiteral("C.UTF-8"), onTheBus);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(bus.panelRuns()) << first.standardError().toStdString();
    ASSERT_TRUE(bus.callsUpTo(QStringLiteral("/ready"))) << "the monitor saw nothing";

    ProgramRun second({QStringLiteral("env"), QStringLiteral("--ignore-signal=CHLD")},
                      {QStringLiteral("--station"), QStringLiteral("Классик")},
                      QStringLiteral("C.UTF-8"), onTheBus);
    ASSERT_TRUE(second.started());
    ASSERT_TRUE(second.process.waitForFinished(20000)) << "the second start opened a panel";
    const QString said = second.standardError();
    EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process.exitCode(), 0) << said.toStdString();
    const std::optional<QByteArray> calls = bus.callsUpTo(QStringLiteral("/handed_over"));
    ASSERT_TRUE(calls) << "the monitor stopped";
    EXPECT_EQ(calls->count("member=PickStation"), 1) << said.toStdString();
    EXPECT_TRUE(first.terminate());
}

} // namespace
