// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a private dbus-daemon, under a flood of the panel's own commands and
// with a bus that stops answering: it keeps serving other callers, and a SIGTERM ends it
// within a second or two whatever the bus does.
#include "PrivateBus.h"
#include "ProgramRun.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>

namespace {

const QString PanelName = QStringLiteral("org.dorvikel.dorvikel");
const QString ObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");

class BusFlood : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(daemon.address.isEmpty()) << "dbus-daemon did not start";
        panel = std::make_unique<ProgramRun>(
            QStringList{}, QStringList{QStringLiteral("--simulate")}, QStringLiteral("C.UTF-8"),
            [this](QProcessEnvironment& environment) {
                environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), daemon.address);
            });
        ASSERT_TRUE(panel->started());
        QDBusConnection asker = connection(QStringLiteral("asker"));
        bool up = false;
        for (int tries = 0; tries < 200 && !up; ++tries) {
            up = asker.interface()->isServiceRegistered(PanelName).value();
            if (!up)
                QThread::msleep(50);
        }
        ASSERT_TRUE(up) << panel->standardError().toStdString();
    }
    void TearDown() override {
        for (const QString& name : names)
            QDBusConnection::disconnectFromBus(name);
    }

    QDBusConnection connection(const QString& name) {
        names << name;
        return QDBusConnection::connectToBus(daemon.address, name);
    }

    // Whether the panel ended by SIGTERM within two seconds of it.
    bool endsBySigtermAtOnce() {
        ::kill(static_cast<pid_t>(panel->process.processId()), SIGTERM);
        return panel->process.waitForFinished(2000) &&
               panel->process.exitStatus() == QProcess::CrashExit &&
               panel->process.exitCode() == SIGTERM;
    }

    PrivateBus daemon;
    std::unique_ptr<ProgramRun> panel;
    QStringList names;
};

// A held key, a script gone wrong or another user's flood: a million calls that want no reply,
// on and off in turn, sent as fast as the bus takes them, for at most 20 s. A caller on
// another connection is then answered within a few seconds.
TEST_F(BusFlood, ThePanelKeepsAnsweringOtherCallersAndClosesAtOnce) {
    QDBusConnection flooder = connection(QStringLiteral("flooder"));
    QElapsedTimer sending;
    sending.start();
    for (int i = 0; i < 1'000'000 && sending.elapsed() < 20'000; ++i) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            PanelName, ObjectPath, QStringLiteral("org.dorvikel.dorvikel.Panel"),
            i % 2 == 0 ? QStringLiteral("SetPower") : QStringLiteral("SetMute"));
        call << (i / 2 % 2 == 0);
        ASSERT_TRUE(flooder.send(call));
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        PanelName, ObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << QStringLiteral("org.mpris.MediaPlayer2.Player") << QStringLiteral("PlaybackStatus");
    const QDBusMessage reply = connection(QStringLiteral("asker")).call(get, QDBus::Block, 3000);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_TRUE(endsBySigtermAtOnce()) << "still running 2 s after SIGTERM";
}

// A bus that stops answering while the panel runs (stopped, or its queue to the panel full)
// does not hold the close: the panel lets its names go without waiting for the bus.
TEST_F(BusFlood, APanelOnAStoppedBusClosesAtOnce) {
    daemon.stop();
    EXPECT_TRUE(endsBySigtermAtOnce()) << "still running 2 s after SIGTERM";
}

} // namespace
