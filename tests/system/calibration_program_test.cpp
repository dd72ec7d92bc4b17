// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The band in MHz from outside the window: the real panel on a private session bus with a
// calibration in a temporary configuration folder, asked by a second start (--tune 101.4MHz),
// by the Panel interface (TuneFrequency, Frequency) and by the media controls' metadata.
#include "PrivateBus.h"
#include "ProgramRun.h"
#include "QtPrinters.h"
#include "WidgetDriving.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QString PanelName = QStringLiteral("org.dorvikel.dorvikel");
const QString Path = QStringLiteral("/org/mpris/MediaPlayer2");
const QString PanelInterface = QStringLiteral("org.dorvikel.dorvikel.Panel");

// Each test has a configuration folder and a bus of its own, and start() gives both to the
// programs it runs: that is how a second start finds the panel of its test. The panels are locals
// of the tests, so they end before the fixture takes down their bus and folder.
class CalibrationProgram : public ::testing::Test {
protected:
    // QFile creates a missing file but not a missing folder, so writeSettings() depends on this
    // one.
    CalibrationProgram() { QDir(config.path()).mkdir("dorvikel"); }
    ~CalibrationProgram() override {
        // Qt keeps connections by name for the whole process: left open, this one would be handed
        // to the next test in the process, although its bus is gone.
        if (asker_)
            QDBusConnection::disconnectFromBus(QStringLiteral("calibration-asker"));
    }

    // Called before the panel starts; the file is closed on return, so the panel finds the whole
    // text.
    void writeSettings(const QByteArray& text) {
        QFile file(config.filePath("dorvikel/settings"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    std::unique_ptr<ProgramRun> start(const QStringList& arguments) {
        return std::make_unique<ProgramRun>(
            QStringList{}, arguments, QStringLiteral("C.UTF-8"),
            [this](QProcessEnvironment& environment) {
                // ProgramRun calls this after setting its own configuration folder and removing
                // the bus address, so the values given here win.
                environment.insert("XDG_CONFIG_HOME", config.path());
                environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address);
            });
    }

    // The panel, up and on the bus.
    std::unique_ptr<ProgramRun> startPanel() {
        auto run = start({"--simulate"});
        // EXPECT and not ASSERT, here and in the helpers below, because ASSERT needs a function
        // that returns void.
        EXPECT_TRUE(run->started());
        // A started process need not be on the bus yet. Its name is polled for up to 10 s, so that
        // the calls and second starts that follow have a panel to reach.
        EXPECT_TRUE(WaitUntil(
            [&] { return asker().interface()->isServiceRegistered(PanelName).value(); }, 10s));
        return run;
    }

    // A second start with these arguments, to its end: its status and what it said.
    std::pair<int, QString> secondStart(const QStringList& arguments) {
        auto run = start(arguments);
        EXPECT_TRUE(run->started());
        // A start that hands over ends by itself; one that became a panel would run on and fail
        // this wait.
        EXPECT_TRUE(run->process.waitForFinished(20000));
        return {run->process.exitCode(), run->standardError()};
    }

    QDBusConnection& asker() {
        // Connects on first use, after the test has checked that the bus has an address, and keeps
        // that one connection. It is an optional because QDBusConnection has no default
        // constructor.
        if (!asker_)
            asker_.emplace(
                QDBusConnection::connectToBus(bus.address, QStringLiteral("calibration-asker")));
        return *asker_;
    }

    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(PanelName, Path, interface, method);
        message.setArguments(arguments);
        // A refusal is returned like any reply, as an error message whose errorName() the tests
        // read.
        return asker().call(message, QDBus::Block, 10000);
    }

    QVariant property(const QString& interface, const QString& name) {
        const QDBusMessage reply = call(QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("Get"), {interface, name});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        // Get wraps the value in a D-Bus variant, hence the second unwrapping. No arguments give
        // an invalid QVariant, which frequency() turns into 0.0 and metadata() into an empty map;
        // the check above tells that from a real 0.0.
        return reply.arguments().isEmpty()
                   ? QVariant()
                   : qvariant_cast<QDBusVariant>(reply.arguments().first()).variant();
    }

    double frequency() { return property(PanelInterface, QStringLiteral("Frequency")).toDouble(); }

    QVariantMap metadata() {
        QVariantMap map;
        // The map arrives as a QDBusArgument still to be read, which qdbus_cast does; toMap()
        // would give an empty one.
        qdbus_cast<QVariantMap>(
            property(QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("Metadata")))
            .swap(map);
        return map;
    }

    QTemporaryDir config;
    PrivateBus bus;

private:
    std::optional<QDBusConnection> asker_;
};

TEST_F(CalibrationProgram, AFrequencyIsTunedToTheNearestCodeAndShownOutside) {
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    // Between two points the frequency runs in a straight line: from 57 to 231 it rises 3.4 MHz
    // over 174 codes, about 0.01954 MHz a code.
    writeSettings("# by ear\ncalibration = 12:100.2 57:101.4 231:104.8\n");
    auto panel = startPanel();
    // A second start, through the hand-over, as --tune goes.
    const auto [status, said] = secondStart({"--tune", "101.4MHz"});
    EXPECT_EQ(status, 0) << said.toStdString();
    EXPECT_TRUE(said.contains("dorvikel: tuned to code 57, ≈ 101.4 MHz.\n")) << said.toStdString();
    EXPECT_TRUE(WaitUntil([&] { return std::abs(frequency() - 101.4) < 1e-9; }, 5s));
    QVariantMap shown = metadata();
    EXPECT_EQ(shown.value("xesam:title").toString(), "Code 57");
    EXPECT_EQ(shown.value("xesam:artist").toStringList(), QStringList{"≈ 101.4 MHz"});

    // The method itself: the code chosen and the frequency of the byte it sends.
    const QDBusMessage reply = call(PanelInterface, "TuneFrequency", {104.0});
    // ASSERT here and on the size, since the lines below index into the arguments.
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    ASSERT_EQ(reply.arguments().size(), 2);
    // 104.0 is 2.6 MHz above the point at 57, which makes 133.06 codes, so the nearest is 57 + 133
    // = 190.
    EXPECT_EQ(reply.arguments()[0].toInt(), 190);
    // Not the 104.0 asked for: code 190 lies at 101.4 + 133 × 3.4 / 174 = 103.99885. The property
    // says the same, and the text for the media controls rounds it to 104.0.
    EXPECT_NEAR(reply.arguments()[1].toDouble(), 103.99885, 1e-5);
    EXPECT_NEAR(frequency(), 103.99885, 1e-5);
    EXPECT_EQ(metadata().value("xesam:artist").toStringList(), QStringList{"≈ 104.0 MHz"});

    // A code stays a code.
    const auto [codeStatus, codeSaid] = secondStart({"--tune", "58"});
    EXPECT_EQ(codeStatus, 0) << codeSaid.toStdString();
    EXPECT_FALSE(codeSaid.contains("MHz")) << codeSaid.toStdString();
    // One code above the point at 57: 101.4 + 0.01954.
    EXPECT_TRUE(WaitUntil([&] { return std::abs(frequency() - 101.41954) < 1e-5; }, 5s));

    // Beyond the points nothing is known: refused, and the tuning stays.
    const QDBusMessage beyond = call(PanelInterface, "TuneFrequency", {99.5});
    EXPECT_EQ(beyond.errorName(), "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(beyond.errorMessage(),
              "99.5 MHz is outside the calibration, which knows 100.2 to 104.8 MHz.");
    // 99.5 was below the lowest point, 105 is above the highest; on the command line the refusal
    // gives status 2.
    const auto [beyondStatus, beyondSaid] = secondStart({"--tune", "105MHz"});
    EXPECT_EQ(beyondStatus, 2);
    EXPECT_TRUE(beyondSaid.contains(
        "dorvikel: 105 MHz is outside the calibration, which knows 100.2 to 104.8 MHz.\n"))
        << beyondSaid.toStdString();
    // Still the frequency of code 58, so neither refusal moved the tuning.
    EXPECT_NEAR(frequency(), 101.41954, 1e-5);
    EXPECT_TRUE(panel->terminate());
}

// Without a calibration nothing of the band in MHz appears, and a frequency is refused.
TEST_F(CalibrationProgram, WithoutACalibrationAFrequencyIsRefusedAndNoneIsShown) {
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    // Another setting, so that the file is there and the calibration alone is missing.
    writeSettings("carrier = pin 10 high\n");
    auto panel = startPanel();
    const auto [status, said] = secondStart({"--tune", "101.4MHz"});
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(said.contains("dorvikel: No calibration is set, so no frequency can be tuned to"))
        << said.toStdString();
    EXPECT_EQ(call(PanelInterface, "TuneFrequency", {101.4}).errorName(),
              "org.dorvikel.dorvikel.Error.NoCalibration");
    // 0.0 stands for no frequency; property() has checked that a reply came, so a failed read does
    // not pass for it.
    EXPECT_EQ(frequency(), 0.0);
    EXPECT_FALSE(metadata().contains("xesam:artist"));
    EXPECT_EQ(metadata().value("xesam:title").toString(), "Code 0");
    EXPECT_TRUE(panel->terminate());
}

// No panel runs: the new one reads its settings first, then carries the frequency out.
TEST_F(CalibrationProgram, ANewPanelTakesTheFrequencyByItsOwnCalibration) {
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    // The points may run downwards: here the code falls as the frequency rises, so 104.8 belongs
    // to the low code 12. It is also the end of the range, which still counts as inside.
    writeSettings("calibration = 231:100.2 12:104.8\n");
    // Takes --simulate along with --tune, because this start has to become the panel itself.
    auto panel = start({"--simulate", "--tune", "104.8MHz"});
    ASSERT_TRUE(panel->started());
    ASSERT_TRUE(WaitUntil(
        [&] { return asker().interface()->isServiceRegistered(PanelName).value(); }, 10s));
    EXPECT_TRUE(WaitUntil([&] { return std::abs(frequency() - 104.8) < 1e-9; }, 5s));
    EXPECT_EQ(metadata().value("xesam:title").toString(), "Code 12");
    // Ended before its standard error is read, so that all it wrote is there.
    EXPECT_TRUE(panel->terminate());
    EXPECT_TRUE(panel->standardError().contains("dorvikel: tuned to code 12, ≈ 104.8 MHz.\n"))
        << panel->standardError().toStdString();
}

} // namespace
