// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a session bus that takes the connection and then does not serve it: a
// socket that stays silent, one that answers the authentication and Hello and nothing else, a
// real dbus-daemon stopped by SIGSTOP. The window comes up within seconds without the bus, a
// SIGTERM ends the program at any moment, and no process of it is left behind.
#include "FakeBus.h"
#include "PrivateBus.h"
#include "ProgramRun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>

namespace {

// A real bus that accepts connections in the kernel's backlog and never reads them.
struct StoppedDaemon {
    StoppedDaemon() { daemon.stop(); }
    PrivateBus daemon;
    QString& address = daemon.address;
};

// Whichever of the three, as the address it is at.
class StuckBus {
public:
    virtual ~StuckBus() = default;
    virtual QString address() const = 0;
};

template <typename Bus> class Holding : public StuckBus {
public:
    template <typename... Arguments>
    explicit Holding(Arguments... arguments) : bus_(arguments...) {}
    QString address() const override { return bus_.address; }

private:
    Bus bus_;
};

enum class Kind { Silent, HelloOnly, Stopped };

std::unique_ptr<StuckBus> makeBus(Kind kind) {
    switch (kind) {
    case Kind::Silent:
        return std::make_unique<Holding<FakeBus>>(FakeBus::Answers::Nothing);
    case Kind::HelloOnly:
        return std::make_unique<Holding<FakeBus>>(FakeBus::Answers::HelloOnly);
    case Kind::Stopped:
        return std::make_unique<Holding<StoppedDaemon>>();
    }
    return nullptr;
}

// The processes whose environment carries `marker`: the program and any child it made.
QList<pid_t> processesMarked(const QByteArray& marker) {
    QList<pid_t> found;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : pids) {
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (pid.toInt() > 0 && environ.open(QIODevice::ReadOnly) &&
            environ.readAll().split('\0').contains(marker))
            found << static_cast<pid_t>(pid.toInt());
    }
    return found;
}

class StuckBusStart : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        bus = makeBus(GetParam());
        ASSERT_FALSE(bus->address().isEmpty()) << "the bus could not be set up";
    }
    void TearDown() override {
        // What a failed run left is not left to the next test.
        for (const pid_t pid : processesMarked(marker))
            ::kill(pid, SIGKILL);
    }

    std::unique_ptr<ProgramRun> start(bool markFirstPaint) {
        return std::make_unique<ProgramRun>(
            QStringList{}, QStringList{QStringLiteral("--simulate")}, QStringLiteral("C.UTF-8"),
            [this, markFirstPaint](QProcessEnvironment& environment) {
                environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
                const qsizetype equals = marker.indexOf('=');
                environment.insert(QString::fromLatin1(marker.left(equals)),
                                   QString::fromLatin1(marker.mid(equals + 1)));
                if (markFirstPaint)
                    environment.insert(
                        QStringLiteral("DORVIKEL_FIRST_PAINT_SINCE"),
                        QString::number(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                            std::chrono::system_clock::now().time_since_epoch())
                                            .count()));
            });
    }

    // Whether every process of the run is gone within two seconds.
    bool nothingLeft() const {
        QElapsedTimer waited;
        waited.start();
        while (!processesMarked(marker).isEmpty()) {
            if (waited.elapsed() > 2000)
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    const QByteArray marker =
        "DORVIKEL_STUCK_BUS_RUN=" + QByteArray::number(QCoreApplication::applicationPid()) + '.' +
        QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    std::unique_ptr<StuckBus> bus;
};

TEST_P(StuckBusStart, TheWindowComesUpWithinSecondsAndSaysWhyOnce) {
    const std::unique_ptr<ProgramRun> run = start(true);
    ASSERT_TRUE(run->started());
    ASSERT_TRUE(run->process.waitForFinished(10000)) << "no first paint within 10 s";
    EXPECT_TRUE(run->process.readAllStandardOutput().startsWith("first_paint_ms "));
    EXPECT_EQ(run->process.exitCode(), 0);
    const QString said = run->standardError();
    EXPECT_EQ(said.count(QStringLiteral("the session bus")), 1) << said.toStdString();
    EXPECT_TRUE(nothingLeft()) << "a process of the program was left behind";
}

TEST_P(StuckBusStart, ASigtermWhileTheStartWaitsOnTheBusEndsEverything) {
    const std::unique_ptr<ProgramRun> run = start(false);
    ASSERT_TRUE(run->started());
    QThread::msleep(500);
    ASSERT_EQ(run->process.state(), QProcess::Running) << run->standardError().toStdString();
    ::kill(static_cast<pid_t>(run->process.processId()), SIGTERM);
    EXPECT_TRUE(run->process.waitForFinished(2000));
    EXPECT_TRUE(nothingLeft()) << "a process of the program was left behind";
}

TEST_P(StuckBusStart, ASigtermOnceTheWindowIsUpEndsEverything) {
    const std::unique_ptr<ProgramRun> run = start(false);
    ASSERT_TRUE(run->started());
    QString said;
    // Waiting to finish is what reads standard error meanwhile.
    for (int tries = 0; tries < 100 && !said.contains(u'\n'); ++tries)
        if (!run->process.waitForFinished(100))
            said += run->standardError();
    ASSERT_TRUE(said.contains(QStringLiteral("the session bus"))) << said.toStdString();
    ASSERT_FALSE(run->process.waitForFinished(1000)) << run->standardError().toStdString();
    ::kill(static_cast<pid_t>(run->process.processId()), SIGTERM);
    ASSERT_TRUE(run->process.waitForFinished(2000)) << "the window did not close";
    EXPECT_EQ(run->process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(run->process.exitCode(), SIGTERM);
    EXPECT_TRUE(nothingLeft()) << "a process of the program was left behind";
}

INSTANTIATE_TEST_SUITE_P(Program, StuckBusStart,
                         ::testing::Values(Kind::Silent, Kind::HelloOnly, Kind::Stopped),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             switch (info.param) {
                             case Kind::Silent:
                                 return "SilentSocket";
                             case Kind::HelloOnly:
                                 return "AnswersHelloOnly";
                             case Kind::Stopped:
                                 return "StoppedDaemon";
                             }
                             return "";
                         });

} // namespace
