// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, as a user starts it: it starts and closes cleanly, says plainly when there
// is no display, keeps no capability once its window is up, writes no file and opens no
// socket, and says when the desktop's media controls cannot reach it.
#include "PrivateBus.h"
#include "ProgramRun.h"
#include "QtPrinters.h"
#include "WidgetDriving.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QString statusField(qint64 pid, const QString& field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field.toLatin1() + ':'))
            return QString::fromLatin1(line.mid(field.size() + 1)).trimmed();
    return {};
}

TEST(Smoke, TheProgramStartsAndClosesCleanly) {
    ProgramRun run;
    ASSERT_TRUE(run.started());
    // Still running after a while: the window is up and the monitor ticking.
    EXPECT_FALSE(run.process.waitForFinished(1500));
    EXPECT_TRUE(run.terminate()) << run.standardError().toStdString();
}

TEST(Smoke, WithoutADisplayItSaysSoInsteadOfFailingInTheToolkit) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(DORVIKEL_BINARY), {});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 1);
    const QString message = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(message.contains(QStringLiteral("no display"))) << message.toStdString();
    // What helps a person at a machine without a display: its own screen, ssh -X, and the
    // simulated receiver to try it; a virtual display would start a panel nobody can see.
    for (const char* helps : {"own screen", "ssh -X", "dorvikel --simulate"})
        EXPECT_TRUE(message.contains(QLatin1String(helps)))
            << helps << ": " << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("xvfb-run"))) << message.toStdString();
}

TEST(LeastPrivilege, NoCapabilityRemainsOnceTheWindowIsUp) {
    ProgramRun run;
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.process.waitForFinished(1500));
    for (const char* field : {"CapEff", "CapPrm", "CapAmb", "CapInh"})
        EXPECT_EQ(statusField(run.panelPid(), QString::fromLatin1(field)), "0000000000000000")
            << field;
    EXPECT_TRUE(run.terminate());
}

TEST(LeastPrivilege, WritesNoFileAndOpensNoSocket) {
    QTemporaryDir dir;
    const QString trace = dir.filePath(QStringLiteral("trace"));
    ProgramRun run({QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-qq"),
                    QStringLiteral("-o"), trace, QStringLiteral("-e"),
                    QStringLiteral("trace=socket,connect,open,openat,creat,mkdir,mkdirat,rename,"
                                   "renameat,renameat2,unlink,unlinkat,truncate,ftruncate")});
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.process.waitForFinished(2500));
    EXPECT_TRUE(run.terminate());

    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(u'\n');
    ASSERT_GT(lines.size(), 10); // strace saw the program
    static const QRegularExpression writing(
        QStringLiteral(R"(\b(socket|connect|creat|rename\w*|unlink\w*|truncate|ftruncate)\(|)"
                       R"(\bopen(at)?\(.*O_(WRONLY|RDWR|CREAT|TRUNC)|\bmkdir(at)?\(.*= 0$)"));
    for (const QString& line : lines) {
        if (line.contains(QStringLiteral("/dev/parport0")))
            continue; // the port itself
        EXPECT_FALSE(writing.match(line).hasMatch()) << line.toStdString();
    }
}

struct NameCase {
    const char* name;
    bool taken; // by another connection, before the panel starts
    const char* locale;
    const char* said; // on standard error, with the holder's process id after it
};

class MediaPlayerName : public ::testing::TestWithParam<NameCase> {};

// The panel still takes its own name and serves the command line's commands; it says only
// that the desktop's media controls reach the other program.
TEST_P(MediaPlayerName, APanelWithoutItSaysSo) {
    const QString mpris = QStringLiteral("org.mpris.MediaPlayer2.dorvikel");
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    const QString holderName =
        QStringLiteral("holder-%1").arg(QString::fromLatin1(GetParam().name));
    {
        QDBusConnection holder = QDBusConnection::connectToBus(bus.address, holderName);
        ASSERT_TRUE(holder.isConnected());
        if (GetParam().taken) {
            ASSERT_EQ(holder.interface()
                          ->registerService(mpris, QDBusConnectionInterface::DontQueueService,
                                            QDBusConnectionInterface::DontAllowReplacement)
                          .value(),
                      QDBusConnectionInterface::ServiceRegistered);
        }
        ProgramRun run({}, {QStringLiteral("--simulate")}, QString::fromLatin1(GetParam().locale),
                       [&](QProcessEnvironment& environment) {
                           environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                                              bus.address);
                       });
        ASSERT_TRUE(run.started());
        EXPECT_TRUE(WaitUntil(
            [&] {
                return holder.interface()
                    ->isServiceRegistered(QStringLiteral("org.dorvikel.dorvikel"))
                    .value();
            },
            10s));
        EXPECT_TRUE(run.terminate());
        const QString err = run.standardError();
        const QString said =
            QString::fromUtf8(GetParam().said).arg(QString::number(::getpid()), mpris);
        EXPECT_EQ(err.contains(said), GetParam().taken) << err.toStdString();
        EXPECT_FALSE(err.contains(mpris) && !GetParam().taken) << err.toStdString();
    }
    QDBusConnection::disconnectFromBus(holderName);
}

INSTANTIATE_TEST_SUITE_P(
    Program, MediaPlayerName,
    ::testing::Values(
        NameCase{"Free", false, "C.UTF-8", "another program (process %1) holds the name %2"},
        NameCase{"Taken", true, "C.UTF-8", "another program (process %1) holds the name %2"},
        NameCase{"TakenInRussian", true, "ru_RU.UTF-8",
                 "другая программа (процесс %1) занимает имя %2"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SecondStartCase {
    const char* name;
    const char* option; // empty for none
    int status;
    const char* said;
};

void PrintTo(const SecondStartCase& c, std::ostream* out) {
    *out << c.name;
}

class SecondStart : public ::testing::TestWithParam<SecondStartCase> {};

// The second start looks for the running panel before it reads the user's language; what it
// then says is still in that language.
TEST_P(SecondStart, SpeaksTheUsersLanguage) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    const auto onTheBus = [&](QProcessEnvironment& environment) {
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
    };
    ProgramRun first({}, {QStringLiteral("--simulate")}, QStringLiteral("C.UTF-8"), onTheBus);
    ASSERT_TRUE(first.started());
    QDBusConnection watcher = QDBusConnection::connectToBus(bus.address, GetParam().name);
    ASSERT_TRUE(WaitUntil(
        [&] {
            return watcher.interface()
                ->isServiceRegistered(QStringLiteral("org.dorvikel.dorvikel"))
                .value();
        },
        10s));
    QStringList arguments;
    if (*GetParam().option != '\0')
        arguments << QString::fromLatin1(GetParam().option);
    ProgramRun second({}, arguments, QStringLiteral("ru_RU.UTF-8"), onTheBus);
    ASSERT_TRUE(second.started());
    ASSERT_TRUE(second.process.waitForFinished(20000));
    const QString err = second.standardError();
    EXPECT_EQ(second.process.exitCode(), GetParam().status) << err.toStdString();
    EXPECT_TRUE(err.contains(QString::fromUtf8(GetParam().said))) << err.toStdString();
    EXPECT_TRUE(first.terminate());
    QDBusConnection::disconnectFromBus(QString::fromLatin1(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    Program, SecondStart,
    ::testing::Values(
        SecondStartCase{"Raises", "", 0,
                        "панель уже запущена в этом сеансе; она выведена на передний план"},
        SecondStartCase{"RefusesANewPanelsOption", "--simulate", 2,
                        "а --simulate принимает только новая панель"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
