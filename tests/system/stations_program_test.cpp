// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with the user's station list and settings in a temporary configuration
// folder: a command picks from the list, --stations names another, and a fault in either file
// is told on standard error while the panel goes on without it.
#include "PrivateBus.h"
#include "ProgramRun.h"
#include "QtPrinters.h"
#include "WidgetDriving.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class StationsProgram : public ::testing::Test {
protected:
    StationsProgram() { QDir(config.path()).mkdir("dorvikel"); }

    void writeList(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    std::unique_ptr<ProgramRun> start(const QStringList& arguments) {
        return std::make_unique<ProgramRun>(
            QStringList{}, QStringList{"--simulate"} + arguments, QStringLiteral("C.UTF-8"),
            [this](QProcessEnvironment& environment) {
                environment.insert("XDG_CONFIG_HOME", config.path());
            });
    }

    // Whether the panel is still up after a while: a command it could not carry out ends it.
    static bool keepsRunning(ProgramRun& run) {
        return run.started() && !run.process.waitForFinished(2000);
    }

    QTemporaryDir config;
    const QString userList = config.filePath("dorvikel/stations");
};

TEST_F(StationsProgram, ACommandPicksAStationOfTheUsersListByNameOrPlace) {
    writeList(userList, "1 One\n2 Two\n3 Three\n4 Four\n5 Five\n6 Шестая\n");
    for (const QString& station : {QStringLiteral("шестая"), QStringLiteral("6")}) {
        auto run = start({"--station", station});
        EXPECT_TRUE(keepsRunning(*run)) << run->standardError().toStdString();
        EXPECT_TRUE(run->terminate());
    }
}

TEST_F(StationsProgram, TheStationsOptionUsesAnotherListInstead) {
    writeList(userList, "1 Home\n");
    const QString cottage = config.filePath("cottage");
    writeList(cottage, "9 Cottage\n");
    auto home = start({"--station", "Cottage"});
    ASSERT_TRUE(home->process.waitForFinished(10000));
    EXPECT_EQ(home->process.exitCode(), 2);
    EXPECT_TRUE(home->standardError().contains("Home")); // the list it offers instead
    auto away = start({"--stations", cottage, "--station", "Cottage"});
    EXPECT_TRUE(keepsRunning(*away)) << away->standardError().toStdString();
    EXPECT_TRUE(away->terminate());
}

TEST_F(StationsProgram, AFaultIsToldWithItsFileAndLineAndTheBuiltInStationsStay) {
    writeList(userList, "1 One\n300 Three hundred\n");
    auto run = start({"--station", "Европа+"});
    EXPECT_TRUE(keepsRunning(*run));
    const QString told = run->standardError();
    EXPECT_TRUE(
        told.contains("dorvikel: " + userList + ", line 2: the code 300 is outside 0 to 255\n"))
        << told.toStdString();
    EXPECT_TRUE(run->terminate());
}

TEST_F(StationsProgram, AFaultInTheSettingsIsToldWithItsLineAndTheScanStaysAsItWas) {
    writeList(config.filePath("dorvikel/settings"), "# tuned lamp\ncarrier = pin 14 high\n");
    auto run = start({});
    EXPECT_TRUE(keepsRunning(*run));
    const QString told = run->standardError();
    EXPECT_TRUE(told.contains("dorvikel: " + config.filePath("dorvikel/settings") +
                              ", line 2: pin 14 is not a status pin: the carrier is on pin 10, "
                              "11, 12, 13 or 15\nScan goes on over every code as without the "
                              "file until it is mended.\n"))
        << told.toStdString();
    EXPECT_TRUE(run->terminate());
}

// A settings file edited while the panel runs is read again: each new fault is told once, on
// standard error as beside the panel, however often the file is written with it.
TEST_F(StationsProgram, ASettingsFileEditedWhileThePanelRunsIsReadAgain) {
    const QString settings = config.filePath("dorvikel/settings");
    auto run = start({});
    ASSERT_TRUE(run->started());
    QString told;
    const auto toldTimes = [&](const QString& fault) {
        told += run->standardError();
        return told.count("dorvikel: " + settings + fault);
    };
    // As an editor saves: a new file renamed over the old one.
    const auto save = [&](const QByteArray& text) {
        writeList(settings + ".new", text);
        ASSERT_EQ(::rename(QFile::encodeName(settings + ".new").constData(),
                           QFile::encodeName(settings).constData()),
                  0);
    };
    RunEventLoop(500ms);
    save("carrier = pin 14 high\n");
    EXPECT_TRUE(WaitUntil([&] { return toldTimes(", line 1: pin 14") == 1; }, 10s))
        << told.toStdString();
    EXPECT_TRUE(told.contains("The settings in use stay as they are until the file is mended.\n"))
        << told.toStdString();
    save("carrier = pin 14 high\n");
    save("\ncarrier = pin 10 loud\n");
    EXPECT_TRUE(WaitUntil([&] { return toldTimes(", line 2: the carrier is") == 1; }, 10s))
        << told.toStdString();
    EXPECT_EQ(toldTimes(", line 1: pin 14"), 1);
    save("carrier = pin 10 high\n");
    RunEventLoop(500ms);
    EXPECT_TRUE(keepsRunning(*run));
    EXPECT_EQ(toldTimes(", line"), 2) << told.toStdString();
    EXPECT_TRUE(run->terminate());
}

// "start = as left" is taken without a word (the simulated receiver has no last run to show, so
// the window starts as defined and nothing is kept); any other start is told with its line.
TEST_F(StationsProgram, AStartAsLeftIsTakenAndAnyOtherStartIsToldWithItsLine) {
    const QString settings = config.filePath("dorvikel/settings");
    const struct {
        const char* text;
        const char* told; // after the file's name; empty: nothing about the file
    } cases[] = {
        {"# as the receiver is\nstart = as left\n", ""},
        {"start = as left\ncarrier = pin 10 high\n", ""},
        {"\nstart = fresh\n", ", line 2: the start is 'as left', not 'fresh': without the line "
                              "the panel starts as its window is defined\n"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        writeList(settings, each.text);
        auto run = start({});
        EXPECT_TRUE(keepsRunning(*run));
        const QString told = run->standardError();
        if (*each.told == '\0')
            EXPECT_FALSE(told.contains(settings)) << told.toStdString();
        else
            EXPECT_TRUE(told.contains("dorvikel: " + settings + QString::fromUtf8(each.told)))
                << told.toStdString();
        EXPECT_TRUE(run->terminate());
    }
}

// The desktop's media controls, as playerctl drives them over the session bus: Next and
// Previous go through the user's list in its own order, not by code, round at the ends.
TEST_F(StationsProgram, NextAndPreviousFollowTheListsOrder) {
    writeList(userList, "12 Хит FM\n231 Jazz & Blues\n57 Классик\n");
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    auto run = std::make_unique<ProgramRun>(
        QStringList{}, QStringList{"--simulate"}, QStringLiteral("C.UTF-8"),
        [&](QProcessEnvironment& environment) {
            environment.insert("XDG_CONFIG_HOME", config.path());
            environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address);
        });
    ASSERT_TRUE(run->started());
    const auto playerctl = [&](const QStringList& arguments) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address);
        tool.setProcessEnvironment(environment);
        tool.start("playerctl", QStringList{"--player=dorvikel"} + arguments);
        EXPECT_TRUE(tool.waitForFinished(10000)) << arguments.join(' ').toStdString();
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    };
    {
        QDBusConnection watcher = QDBusConnection::connectToBus(bus.address, "order-watcher");
        ASSERT_TRUE(WaitUntil(
            [&] {
                return watcher.interface()
                    ->isServiceRegistered(QStringLiteral("org.mpris.MediaPlayer2.dorvikel"))
                    .value();
            },
            10s));
    }
    QDBusConnection::disconnectFromBus("order-watcher");
    const struct {
        const char* call;
        const char* title;
    } steps[] = {{"next", "Хит FM"},    {"next", "Jazz & Blues"}, {"next", "Классик"},
                 {"next", "Хит FM"},    {"previous", "Классик"},  {"previous", "Jazz & Blues"},
                 {"previous", "Хит FM"}};
    for (const auto& step : steps) {
        playerctl({QString::fromLatin1(step.call)});
        const QString wanted = QString::fromUtf8(step.title);
        QString title;
        const auto shown = [&] {
            title = playerctl({"metadata", "xesam:title"});
            return title == wanted;
        };
        EXPECT_TRUE(WaitUntil(shown, 5s))
            << step.call << ": wanted " << step.title << ", got " << title.toStdString();
    }
    EXPECT_TRUE(run->terminate());
}

// Seek up and down through the Panel interface, called with gdbus as a script would: with the
// carrier pin set, each one stops on the middle of the next carrier, where a station is.
TEST_F(StationsProgram, SeekUpAndDownFromOutsideStopsOnTheNextStation) {
    writeList(userList, "3 Low\n250 High\n");
    writeList(config.filePath("dorvikel/settings"), "carrier = pin 10 high\n");
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    auto run = std::make_unique<ProgramRun>(
        QStringList{}, QStringList{"--simulate", "--power", "on"}, QStringLiteral("C.UTF-8"),
        [&](QProcessEnvironment& environment) {
            environment.insert("XDG_CONFIG_HOME", config.path());
            environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address);
        });
    ASSERT_TRUE(run->started());
    const auto tool = [&](const QString& program, const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address);
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(10000)) << arguments.join(' ').toStdString();
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())
            .trimmed();
    };
    const auto seek = [&](const QString& direction) {
        return tool("gdbus", {"call", "--session", "--dest", "org.dorvikel.dorvikel",
                              "--object-path", "/org/mpris/MediaPlayer2", "--method",
                              "org.dorvikel.dorvikel.Panel.Seek", direction});
    };
    const auto titleBecomes = [&](const QString& wanted) {
        QString title;
        const bool became = WaitUntil(
            [&] {
                title = tool("playerctl", {"--player=dorvikel", "metadata", "xesam:title"});
                return title == wanted;
            },
            10s);
        EXPECT_TRUE(became) << "wanted " << wanted.toStdString() << ", got " << title.toStdString();
    };
    ASSERT_TRUE(WaitUntil([&] { return seek("up") == "()"; }, 10s));
    titleBecomes("Low");
    EXPECT_EQ(seek("down"), "()");
    titleBecomes("High");
    EXPECT_TRUE(seek("sideways").contains("org.freedesktop.DBus.Error.InvalidArgs"));
    EXPECT_TRUE(run->terminate());
}

// A FIFO where a file of the user's should be is named as the file's fault, at start and while
// the panel runs; opening one to read would wait for a writer that never comes.
class FifoInPlace : public StationsProgram {
protected:
    static void makeFifo(const QString& path) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
    }

    // Waits a bounded time for the panel to say this on standard error.
    static bool tells(ProgramRun& run, const QString& text, QString& told) {
        for (int tries = 0; tries < 50 && !told.contains(text); ++tries) {
            run.process.waitForReadyRead(100);
            told += run.standardError();
        }
        return told.contains(text);
    }

    static QString fifoFault(const QString& path) {
        return "dorvikel: " + path +
               ": this is a pipe (FIFO), not a file: put a plain text "
               "file here\n";
    }
};

TEST_F(FifoInPlace, AsTheStationListGivenAtStart) {
    const QString fifo = config.filePath("shared");
    makeFifo(fifo);
    auto run = start({"--stations", fifo});
    QString told;
    EXPECT_TRUE(tells(*run, fifoFault(fifo), told)) << told.toStdString();
    EXPECT_TRUE(run->terminate());
}

TEST_F(FifoInPlace, AsTheSettingsFile) {
    const QString fifo = config.filePath("dorvikel/settings");
    makeFifo(fifo);
    auto run = start({});
    QString told;
    EXPECT_TRUE(tells(*run, fifoFault(fifo), told)) << told.toStdString();
    EXPECT_TRUE(run->terminate());
}

TEST_F(FifoInPlace, InPlaceOfTheWatchedListWhileThePanelRuns) {
    writeList(userList, "7 Alpha\n");
    auto run = start({});
    ASSERT_TRUE(keepsRunning(*run)) << run->standardError().toStdString();
    ASSERT_TRUE(QFile::remove(userList));
    makeFifo(userList);
    QString told;
    EXPECT_TRUE(tells(*run, fifoFault(userList), told)) << told.toStdString();
    EXPECT_TRUE(run->terminate());
}

} // namespace
