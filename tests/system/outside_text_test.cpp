// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program quoting text from outside on standard error: a station list's line, a
// settings line, the command line's --station and --tune, the display named in the environment
// (in Qt's own messages too), and what whatever owns the panel's name on the bus answers. Each
// reaches the terminal with its control and direction characters written as escapes, never
// raw, and with a "%1" of its own kept as it is.
#include "BusNames.h"
#include "CommandTable.h"
#include "PrivateBus.h"
#include "ProgramRun.h"
#include "QtPrinters.h"
#include "WidgetDriving.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct HostileCase {
    const char* what;
    QByteArray text; // UTF-8
    const char* shown;
    bool inStrings; // an argument or a bus string holds no NUL
    bool inFiles;   // a line of a file holds no line break
};

void PrintTo(const HostileCase& hostile, std::ostream* out) {
    *out << hostile.what;
}

// What a terminal would act on or hide: every control character but the line break, and
// every format or separator character.
bool raw(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return (category == QChar::Other_Control && c != u'\n') || category == QChar::Other_Format ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

// Standard error with each raw character marked as <U+1b>, so that a failure's message does not
// act on the terminal that runs the tests either.
std::string marked(const QByteArray& told) {
    QString text;
    for (const char32_t c : QString::fromUtf8(told).toUcs4())
        text += raw(c) ? QStringLiteral("<U+%1>").arg(QString::number(c, 16))
                       : QString::fromUcs4(&c, 1);
    return text.toStdString();
}

// Stands for whatever owns the panel's name: every call fails with the text it is given, and
// the list of stations it gives is that text.
class HostilePanel : public QDBusVirtualObject {
public:
    explicit HostilePanel(QString text) : text_(std::move(text)) {}
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QLatin1String("Get"))
            connection.send(
                message.createReply(QVariant::fromValue(QDBusVariant(QStringList{text_}))));
        else if (message.member() == remote::BusMethodOf("station"))
            connection.send(message.createErrorReply(remote::NoSuchStationError, text_));
        else
            connection.send(message.createErrorReply(remote::CallFailedError, text_));
        return true;
    }

private:
    QString text_;
};

const HostileCase hostileCases[] = {
    {"title", "\x1b]0;pwned\x07", "\\x1b]0;pwned\\x07", true, true},
    {"clear", "\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H", true, true},
    {"colour", "\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m", true, true},
    {"c1",
     "\xc2\x9b"
     "2J",
     "\\u009b2J", true, true},
    {"del", "a\x7f", "a\\x7f", true, true},
    {"nul", QByteArray("\0", 1), "\\0", false, true},
    {"carriage return", "\rforged", "\\rforged", true, true},
    {"line break", "\nforged", "\\nforged", true, false},
    {"override",
     "\xe2\x80\xae"
     "evil",
     "\\u202eevil", true, true},
    {"isolate",
     "\xe2\x81\xa6"
     "evil",
     "\\u2066evil", true, true},
    {"percent", "%1", "%1", true, true},
};

// Which paths a text is tried on.
using CaseFlag = bool HostileCase::*;

std::vector<HostileCase> casesWhere(CaseFlag fits) {
    std::vector<HostileCase> cases;
    for (const HostileCase& hostile : hostileCases)
        if (hostile.*fits)
            cases.push_back(hostile);
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<HostileCase>& info) {
    QString name = QString::fromLatin1(info.param.what);
    name.replace(u' ', u'_');
    return name.toStdString();
}

class OutsideText : public ::testing::TestWithParam<HostileCase> {
protected:
    QString hostile() const { return QString::fromUtf8(GetParam().text); }
    QString shown() const { return QString::fromUtf8(GetParam().shown); }

    // Standard error of a start that ends by itself.
    static QByteArray endedWith(ProgramRun& run, int status) {
        EXPECT_TRUE(run.started());
        EXPECT_TRUE(run.process.state() == QProcess::NotRunning ||
                    run.process.waitForFinished(20000));
        const QByteArray told = run.process.readAllStandardError();
        EXPECT_EQ(run.process.exitCode(), status) << marked(told);
        return told;
    }

    static void expectShown(const QByteArray& told, const QString& line) {
        const QList<uint> characters = QString::fromUtf8(told).toUcs4();
        EXPECT_TRUE(std::none_of(characters.begin(), characters.end(), raw)) << marked(told);
        EXPECT_TRUE(QString::fromUtf8(told).contains(line)) << marked(told);
    }
};

// A line of a file holds no line break; an argument or a bus string holds no NUL.
class InAFile : public OutsideText {};
class InAString : public OutsideText {};

TEST_P(InAFile, AStationLineAndASettingsLineAreQuotedWithTheirCharactersShown) {
    QTemporaryDir config;
    ASSERT_TRUE(QDir(config.path()).mkdir("dorvikel"));
    const QString list = config.filePath("dorvikel/stations");
    const QString settings = config.filePath("dorvikel/settings");
    for (const auto& [path, text] : {std::pair{list, "1" + GetParam().text + "2 Name\n"},
                                     std::pair{settings, "x" + GetParam().text + "y\n"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    ProgramRun run({}, {QStringLiteral("--simulate")}, QStringLiteral("C.UTF-8"),
                   [&](QProcessEnvironment& environment) {
                       environment.insert("XDG_CONFIG_HOME", config.path());
                   });
    ASSERT_TRUE(run.started());
    const QString station = list + ", line 1: '1" + shown() + "2' is not a tuning code";
    const QString setting = settings + ", line 1: 'x" + shown() + "y' is not a setting";
    QByteArray told;
    const QDeadlineTimer deadline(10s);
    while (
        !(QString::fromUtf8(told).contains(station) && QString::fromUtf8(told).contains(setting)) &&
        !deadline.hasExpired() && run.process.state() == QProcess::Running) {
        run.process.waitForReadyRead(100);
        told += run.process.readAllStandardError();
    }
    EXPECT_TRUE(run.terminate());
    told += run.process.readAllStandardError();
    expectShown(told, station);
    expectShown(told, setting);
}

TEST_P(InAString, AStationNotInTheListIsQuotedWithItsCharactersShown) {
    ProgramRun run({}, {QStringLiteral("--simulate"), QStringLiteral("--station"),
                        QStringLiteral("x") + hostile() + u'y'});
    expectShown(endedWith(run, 2), "there is no station 'x" + shown() +
                                       "y'; the list: Хит FM, Мелодия, Классик, Русское, "
                                       "Европа+ (or a place in it, 1 to 5).\n");
}

TEST_P(InAString, ATuningCodeThatIsNoneIsQuotedWithItsCharactersShown) {
    ProgramRun run({}, {QStringLiteral("--tune"), QStringLiteral("x") + hostile() + u'y'});
    expectShown(endedWith(run, 2), "--tune needs a code from 0 to 255, not 'x" + shown() + "y'");
}

TEST_P(InAString, TheDisplayFromTheEnvironmentIsQuotedWithItsCharactersShown) {
    const QString display = QStringLiteral(":9") + hostile();
    ProgramRun run({}, {QStringLiteral("--simulate")}, QStringLiteral("C.UTF-8"),
                   [&](QProcessEnvironment& environment) {
                       environment.remove("QT_QPA_PLATFORM");
                       environment.remove("WAYLAND_DISPLAY");
                       environment.insert("DISPLAY", display);
                   });
    // Qt's own lines about the display it could not open as well as the program's.
    expectShown(endedWith(run, 1), "the display could not be opened (DISPLAY=:9" + shown() + ")");
}

struct SecondStart {
    QStringList arguments;
    int status;
    const char* said; // %1: the panel's text as shown
};

TEST_P(InAString, WhatTheOwnerOfThePanelsNameAnswersIsQuotedWithItsCharactersShown) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    const QString connectionName = QStringLiteral("hostile-panel");
    {
        HostilePanel panel(QStringLiteral("x") + hostile() + u'y');
        QDBusConnection owner = QDBusConnection::connectToBus(bus.address, connectionName);
        ASSERT_TRUE(owner.isConnected());
        ASSERT_TRUE(owner.registerVirtualObject(remote::ObjectPath, &panel));
        ASSERT_TRUE(owner.registerService(remote::PanelService));
        const SecondStart starts[] = {
            {{"--tune", "5"}, 1, "the running panel could not carry out the command (x%1y).\n"},
            {{"--station", "Nowhere"},
             2,
             "there is no station 'Nowhere'; the list: x%1y (or a place in it, 1 to 1).\n"},
        };
        for (const SecondStart& start : starts) {
            ProgramRun second({}, start.arguments, QStringLiteral("C.UTF-8"),
                              [&](QProcessEnvironment& environment) {
                                  environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address);
                              });
            ASSERT_TRUE(second.started());
            // The answers come through this thread's event loop.
            EXPECT_TRUE(
                WaitUntil([&] { return second.process.state() == QProcess::NotRunning; }, 20s));
            expectShown(endedWith(second, start.status),
                        QString::fromUtf8(start.said).replace(QStringLiteral("%1"), shown()));
        }
        owner.unregisterObject(remote::ObjectPath);
    }
    QDBusConnection::disconnectFromBus(connectionName);
}

INSTANTIATE_TEST_SUITE_P(Hostile, InAFile, ::testing::ValuesIn(casesWhere(&HostileCase::inFiles)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Hostile, InAString,
                         ::testing::ValuesIn(casesWhere(&HostileCase::inStrings)), caseName);

} // namespace
