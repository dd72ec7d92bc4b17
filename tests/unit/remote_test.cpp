// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The panel driven from outside its window, as the desktop's media controls and a second start
// drive it: D-Bus calls over a private peer connection to the window on the recording port.
#include "ActivationToken.h"
#include "BusNames.h"
#include "ComboBox.h"
#include "CommandTable.h"
#include "Gauge.h"
#include "PanelFixture.h"
#include "ParsedArguments.h"
#include "RichEdit.h"
#include "Service.h"
#include "SpeedButton.h"
#include "StatusLine.h"
#include "TrackBar.h"
#include "io.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusServer>
#include <QDBusVariant>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

using remote::ObjectPath;
using remote::PanelInterface;
using remote::PlayerInterface;
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");

// What the desktop hears: each PropertiesChanged signal's changed properties.
class Heard : public QObject {
    Q_OBJECT

public:
    QList<QVariantMap> changes;

public slots:
    void changed(const QString&, const QVariantMap& properties, const QStringList&) {
        changes << properties;
    }
};

QVariantMap asMap(const QVariant& value) {
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
    return value.toMap();
}

QString titleOf(const QVariantMap& metadata) {
    return metadata.value(QStringLiteral("xesam:title")).toString();
}

QString trackOf(const QVariantMap& metadata) {
    return metadata.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();
}

class Remote : public PanelTest {
protected:
    Remote()
        : service(*form, QDBusConnection(QStringLiteral("no-bus"))),
          // An abstract socket on Linux: nothing is left in the folder.
          server(QStringLiteral("unix:tmpdir=") + QDir::tempPath()),
          clientName(QStringLiteral("remote-test-%1").arg(++connections)) {
        QObject::connect(&server, &QDBusServer::newConnection, &server,
                         [this](const QDBusConnection& connection) {
                             served.emplace(connection);
                             service.exportOn(*served);
                         });
        client.emplace(QDBusConnection::connectToPeer(server.address(), clientName));
        EXPECT_TRUE(WaitUntil([this] { return served.has_value(); }, 10s));
        client->connect(QString(), ObjectPath, Properties, QStringLiteral("PropertiesChanged"),
                        &heard, SLOT(changed(QString, QVariantMap, QStringList)));
    }

    // A PropertiesChanged the test did not wait for may still be queued for `heard`, and each
    // delivery holds a reference to the client's connection: destroyed with `heard`, after both
    // ends were closed, the last of them would drop that connection from under its own thread.
    // The subscription goes first, so the connection's thread queues nothing more, then what
    // it queued, while both ends still stand.
    ~Remote() override {
        client->disconnect(QString(), ObjectPath, Properties, QStringLiteral("PropertiesChanged"),
                           &heard, SLOT(changed(QString, QVariantMap, QStringList)));
        QCoreApplication::removePostedEvents(&heard);
        client.reset();
        QDBusConnection::disconnectFromPeer(clientName);
        if (served)
            QDBusConnection::disconnectFromPeer(served->name());
    }

    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(QString(), ObjectPath, interface, method);
        message.setArguments(arguments);
        QDBusPendingCall pending = client->asyncCall(message, 10000);
        EXPECT_TRUE(WaitUntil([&] { return pending.isFinished(); }, 15s)) << method.toStdString();
        return pending.reply();
    }
    QDBusMessage player(const char* method) {
        return call(PlayerInterface, QString::fromLatin1(method));
    }
    QVariant property(const QString& interface, const char* name) {
        const QDBusMessage reply =
            call(Properties, QStringLiteral("Get"), {interface, QString::fromLatin1(name)});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QString status() { return property(PlayerInterface, "PlaybackStatus").toString(); }
    QVariantMap metadata() { return asMap(property(PlayerInterface, "Metadata")); }
    // Lets signals on their way arrive: each call's reply comes after the signals it caused.
    void settle() { status(); }

    static inline int connections = 0;
    remote::Service service;
    QDBusServer server;
    QString clientName;
    std::optional<QDBusConnection> served;
    std::optional<QDBusConnection> client;
    Heard heard;
};

// The buttons clicked on the window first, the media control's call, then what reaches the
// control register and the status the desktop reads.
using WindowButton = tk::SpeedButton* TForm1::*;

struct MappingCase {
    const char* name;
    std::vector<WindowButton> clicks;
    const char* method;
    std::vector<int> controlWrites;
    const char* status;
};

class Mapping : public Remote, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(Mapping, ACallClicksThePanelsButtonsWithTheirOwnArithmetic) {
    for (WindowButton button : GetParam().clicks)
        click(form.get()->*button);
    forgetTraffic();
    const QDBusMessage reply = player(GetParam().method);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(valuesWrittenTo(io::ControlPort), GetParam().controlWrites);
    EXPECT_TRUE(writesTo(io::DataPort).empty());
    EXPECT_EQ(status(), QString::fromLatin1(GetParam().status));
}

constexpr auto Power = &TForm1::SpeedButton6;
constexpr auto Mute = &TForm1::SpeedButton5;

INSTANTIATE_TEST_SUITE_P(
    Remote, Mapping,
    ::testing::Values(
        MappingCase{"PlayPauseWhileOffSwitchesOn", {}, "PlayPause", {0x3A}, "Playing"},
        MappingCase{"PlayPauseWhilePlayingMutes", {Power}, "PlayPause", {0x32}, "Paused"},
        MappingCase{"PlayPauseWhilePausedUnmutes", {Power, Mute}, "PlayPause", {0x3A}, "Playing"},
        // Power writes 0x3A, sound on, whatever MUTE's caption says: Play ends there, where a
        // MUTE pressed after it (its caption red) would add its step to 0x3A and mute.
        MappingCase{"PlayWhileOffWithMuteRedSwitchesOnOnly",
                    {Power, Mute, Power},
                    "Play",
                    {0x3A},
                    "Playing"},
        MappingCase{"PlayWhilePlayingWritesNothing", {Power}, "Play", {}, "Playing"},
        // The status is the pins', not the captions': on with sound, though MUTE's caption is
        // red since Power was pressed twice under it.
        MappingCase{"PlayWithSoundUnderARedMuteWritesNothing",
                    {Power, Mute, Power, Power},
                    "Play",
                    {},
                    "Playing"},
        MappingCase{"PauseWithSoundUnderARedMuteMutes",
                    {Power, Mute, Power, Power},
                    "Pause",
                    {0x42},
                    "Paused"},
        MappingCase{"PauseWhileOffWritesNothing", {}, "Pause", {}, "Stopped"},
        MappingCase{"PauseWhilePausedWritesNothing", {Power, Mute}, "Pause", {}, "Paused"},
        MappingCase{"StopWhilePausedSwitchesOff", {Power, Mute}, "Stop", {0x3B}, "Stopped"},
        MappingCase{"StopWhileOffWritesNothing", {}, "Stop", {}, "Stopped"},
        // MUTE before any Power leaves pin 1 high, the receiver on, while Power's caption says
        // off: its first press writes the on byte, the second the off byte.
        MappingCase{"PlayAfterOnlyMuteUnmutes", {Mute}, "Play", {0x0C}, "Playing"},
        MappingCase{"StopAfterOnlyMuteSwitchesOff", {Mute}, "Stop", {0x3A, 0x3B}, "Stopped"},
        MappingCase{"StopAfterMuteWhileOffWritesNothing",
                    {Power, Mute, Power, Mute},
                    "Stop",
                    {},
                    "Stopped"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the tuning stands (a station picked, or a code), the call, the station it picks.
struct NeighbourCase {
    const char* name;
    int pickedStation; // -1: tuned to the code instead
    int code;
    const char* method;
    const char* station;
    int stationCode;
};

class Neighbour : public Remote, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(Neighbour, NextAndPreviousPickAStationAsTheListDoes) {
    if (GetParam().pickedStation >= 0)
        pickStation(GetParam().pickedStation);
    else
        form->TrackBar1->setPosition(GetParam().code);
    forgetTraffic();
    ASSERT_EQ(player(GetParam().method).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(form->RichEdit1->lines().last(),
              QStringLiteral("09:05:07   радио  ") + QString::fromUtf8(GetParam().station));
    EXPECT_EQ(form->ComboBox2->text(), QString::fromUtf8(GetParam().station));
    EXPECT_EQ(port.writes(), std::vector<PortOp>{Wrote(io::DataPort, GetParam().stationCode)});
}

INSTANTIATE_TEST_SUITE_P(
    Remote, Neighbour,
    ::testing::Values(NeighbourCase{"NextAtTheLastWraps", 4, 0, "Next", "Хит FM", 10},
                      NeighbourCase{"PreviousAtTheFirstWraps", 0, 0, "Previous", "Европа+", 204},
                      NeighbourCase{"NextFromTheStart", -1, 0, "Next", "Хит FM", 10},
                      NeighbourCase{"NextFromAStation", 2, 0, "Next", "Русское", 94},
                      NeighbourCase{"PreviousFromAStation", 2, 0, "Previous", "Мелодия", 23},
                      NeighbourCase{"NextFromACodeOfNone", -1, 60, "Next", "Хит FM", 10},
                      NeighbourCase{"PreviousFromACodeOfNone", -1, 60, "Previous", "Европа+", 204},
                      NeighbourCase{"NextAboveTheLastWraps", -1, 250, "Next", "Хит FM", 10}),
    [](const auto& info) { return std::string(info.param.name); });

// The list shows the item picked even when it is the current one, under a text typed over it,
// and the station line names it.
TEST_F(Remote, APickOfTheCurrentStationUnderTypedTextLogsItsName) {
    pickStation(0);
    form->TrackBar1->setPosition(5);
    show();
    form->ComboBox2->setFocus();
    form->ComboBox2->lineEdit()->selectAll();
    TypeText(form->ComboBox2->lineEdit(), QStringLiteral("Маяк"));
    ASSERT_EQ(form->ComboBox2->text(), QStringLiteral("Маяк"));
    ASSERT_EQ(form->ComboBox2->itemIndex(), 0);
    ASSERT_EQ(player("Next").type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(form->RichEdit1->lines().last(), QStringLiteral("09:05:07   радио  Хит FM"));
    EXPECT_EQ(form->ComboBox2->text(), QStringLiteral("Хит FM"));
}

TEST_F(Remote, MetadataNamesTheStationAtAPresetAndTheCodeBetween) {
    pickStation(2);
    EXPECT_EQ(titleOf(metadata()), QStringLiteral("Классик"));
    EXPECT_EQ(trackOf(metadata()), QStringLiteral("/org/dorvikel/dorvikel/code/58"));
    QTest::keyClick(form->TrackBar1, Qt::Key_Left);
    EXPECT_EQ(titleOf(metadata()), QStringLiteral("Code 57"));
    EXPECT_EQ(trackOf(metadata()), QStringLiteral("/org/dorvikel/dorvikel/code/57"));
}

TEST_F(Remote, WhatARadioCannotDoIsReportedSo) {
    EXPECT_EQ(property(PlayerInterface, "CanSeek").toBool(), false);
    EXPECT_EQ(property(PlayerInterface, "CanControl").toBool(), true);
    EXPECT_EQ(property(PlayerInterface, "MinimumRate").toDouble(), 1.0);
    EXPECT_EQ(property(PlayerInterface, "MaximumRate").toDouble(), 1.0);
    EXPECT_EQ(property(remote::MprisInterface, "HasTrackList").toBool(), false);
    EXPECT_EQ(property(remote::MprisInterface, "Identity").toString(), QStringLiteral("DORVIKEL"));
}

TEST_F(Remote, EachStatusChangeIsSignalledOnceWhicheverSideMadeIt) {
    ASSERT_EQ(player("PlayPause").type(), QDBusMessage::ReplyMessage);
    click(form->SpeedButton5); // the window's MUTE
    click(form->SpeedButton6); // and Power, off
    click(form->SpeedButton5); // MUTE while off: the status stays Stopped
    settle();
    const QList<QVariantMap> expected{{{QStringLiteral("PlaybackStatus"), "Playing"}},
                                      {{QStringLiteral("PlaybackStatus"), "Paused"}},
                                      {{QStringLiteral("PlaybackStatus"), "Stopped"}}};
    EXPECT_EQ(heard.changes, expected);
}

TEST_F(Remote, AStationChangeIsSignalledOnceWithItsMetadata) {
    ASSERT_EQ(player("Next").type(), QDBusMessage::ReplyMessage);
    pickStation(0); // the same station again: the tuning stays, nothing to tell
    settle();
    ASSERT_EQ(heard.changes.size(), 1);
    EXPECT_EQ(titleOf(asMap(heard.changes[0].value(QStringLiteral("Metadata")))),
              QStringLiteral("Хит FM"));
}

TEST_F(Remote, AScanIsToldAFewTimesEndingWithWhereItStands) {
    click(form->SpeedButton7);
    for (int step = 0; step < 30; ++step)
        advance(100ms);
    click(form->SpeedButton8);
    ASSERT_EQ(form->TrackBar1->position(), 30);
    const QString last = QStringLiteral("/org/dorvikel/dorvikel/code/30");
    ASSERT_TRUE(WaitUntil(
        [&] {
            return !heard.changes.isEmpty() &&
                   trackOf(asMap(heard.changes.last().value(QStringLiteral("Metadata")))) == last;
        },
        10s));
    EXPECT_LE(heard.changes.size(), 2);
}

TEST_F(Remote, OnAndOffAreStatesNotToggles) {
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(call(PanelInterface, QStringLiteral("SetPower"), {true}).type(),
                  QDBusMessage::ReplyMessage);
    ASSERT_EQ(call(PanelInterface, QStringLiteral("SetMute"), {false}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(port.writes(), std::vector<PortOp>{Wrote(io::ControlPort, 0x3A)});
    ASSERT_EQ(call(PanelInterface, QStringLiteral("SetMute"), {true}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(valuesWrittenTo(io::ControlPort), (std::vector<int>{0x3A, 0x32}));
}

TEST_F(Remote, AStationByNameOrPlaceIsPickedAndACodeIsTuned) {
    ASSERT_EQ(
        call(PanelInterface, QStringLiteral("PickStation"), {QStringLiteral(" классик ")}).type(),
        QDBusMessage::ReplyMessage);
    ASSERT_EQ(call(PanelInterface, QStringLiteral("PickStation"), {QStringLiteral("4")}).type(),
              QDBusMessage::ReplyMessage);
    ASSERT_EQ(call(PanelInterface, QStringLiteral("Tune"), {57}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(form->RichEdit1->lines(),
              (QStringList{"", "09:05:07   радио  Классик", "09:05:07   радио  Русское"}));
    EXPECT_EQ(valuesWrittenTo(io::DataPort), (std::vector<int>{58, 94, 57}));
    EXPECT_EQ(form->Gauge1->progress(), 57);
}

TEST_F(Remote, ASeekGoesUpOrDownTheBandAsScanAndShiftScanDo) {
    form->Carrier = userfiles::CarrierPin{10, true};
    click(form->SpeedButton6);
    form->TrackBar1->setPosition(40);
    ASSERT_EQ(call(PanelInterface, QStringLiteral("Seek"), {QStringLiteral("down")}).type(),
              QDBusMessage::ReplyMessage);
    timers.advanceStepwise(300 * 100ms);
    EXPECT_EQ(form->TrackBar1->position(), 23);
    ASSERT_EQ(call(PanelInterface, QStringLiteral("Seek"), {QStringLiteral("up")}).type(),
              QDBusMessage::ReplyMessage);
    timers.advanceStepwise(300 * 100ms);
    EXPECT_EQ(form->TrackBar1->position(), 58);
    EXPECT_EQ(form->RichEdit1->lines().last(), "09:05:07   carrier at code 58 (Классик)");
}

// Once the log is full, every call that logs a station line fails in the window, as a held
// media key's calls do: each caller gets that failure as its call's error, the error report
// gets nothing (its box would open inside the loop that serves the next call, one inside
// another), and the status line tells the last one until a call goes through again.
TEST_F(Remote, ACallThatFailsInTheWindowIsTheCallersErrorAndOpensNoBox) {
    show();
    pickStation(2);
    const QString way = form->StatusLine->text();
    form->RichEdit1->setCapacity(form->RichEdit1->length());
    const QStringList log = form->RichEdit1->lines();
    forgetTraffic();
    const std::vector<std::pair<QString, QVariantList>> calls{
        {QStringLiteral("Next"), {}},
        {QStringLiteral("Previous"), {}},
        {QStringLiteral("PickStation"), {QStringLiteral("1")}}};
    for (int round = 0; round < 100; ++round)
        for (const auto& [method, arguments] : calls) {
            const QDBusMessage reply =
                call(arguments.isEmpty() ? PlayerInterface : PanelInterface, method, arguments);
            ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage) << method.toStdString();
            EXPECT_EQ(reply.errorName(), QStringLiteral("org.dorvikel.dorvikel.Error.Failed"));
            EXPECT_EQ(reply.errorMessage(), method + " failed: RichEdit line insertion error");
        }
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
    EXPECT_EQ(ShownByToolTip(form->StatusLine->toolTip()),
              QStringLiteral("A media control or command failed: RichEdit line insertion error"));
    EXPECT_EQ(form->RichEdit1->lines(), log);
    EXPECT_TRUE(port.ops.empty());

    form->RichEdit1->setCapacity(tk::RichEdit::DefaultCapacity);
    ASSERT_EQ(player("Next").type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(form->RichEdit1->lines().last(), QStringLiteral("09:05:07   радио  Русское"));
    EXPECT_EQ(form->StatusLine->text(), way);
}

// Input from outside the window: each of these is refused with an error and changes nothing.
struct BadCall {
    const char* name;
    QString interface;
    QString method;
    QVariantList arguments;
    const char* error; // the error's name, when it is ours to choose
};

class Refused : public Remote, public ::testing::WithParamInterface<BadCall> {};

TEST_P(Refused, AMalformedCallGetsAnErrorAndChangesNothing) {
    click(form->SpeedButton6);
    pickStation(2);
    const QStringList log = form->RichEdit1->lines();
    settle();
    forgetTraffic();
    heard.changes.clear();
    const QDBusMessage reply = call(GetParam().interface, GetParam().method, GetParam().arguments);
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    if (GetParam().error) {
        EXPECT_EQ(reply.errorName(), QString::fromLatin1(GetParam().error));
    }
    settle();
    EXPECT_TRUE(port.ops.empty());
    EXPECT_EQ(form->RichEdit1->lines(), log);
    EXPECT_EQ(form->TrackBar1->position(), 58);
    EXPECT_EQ(status(), QStringLiteral("Playing"));
    EXPECT_TRUE(heard.changes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Remote, Refused,
    ::testing::Values(
        BadCall{"TuneWithText", PanelInterface, "Tune", {QStringLiteral("57")}, nullptr},
        BadCall{"TuneAbove255",
                PanelInterface,
                "Tune",
                {256},
                "org.freedesktop.DBus.Error.InvalidArgs"},
        BadCall{"TuneBelowZero",
                PanelInterface,
                "Tune",
                {-1},
                "org.freedesktop.DBus.Error.InvalidArgs"},
        BadCall{"TuneWithTwoCodes", PanelInterface, "Tune", {57, 58}, nullptr},
        BadCall{"StationAsANumber", PanelInterface, "PickStation", {3}, nullptr},
        BadCall{"SeekSideways",
                PanelInterface,
                "Seek",
                {QStringLiteral("sideways")},
                "org.freedesktop.DBus.Error.InvalidArgs"},
        BadCall{"AHugeStationName",
                PanelInterface,
                "PickStation",
                {QString(1 << 20, QChar(u'К'))},
                "org.freedesktop.DBus.Error.InvalidArgs"},
        BadCall{"NoSuchStation",
                PanelInterface,
                "PickStation",
                {QStringLiteral("Маяк")},
                "org.dorvikel.dorvikel.Error.NoSuchStation"},
        BadCall{"StationZero",
                PanelInterface,
                "PickStation",
                {QStringLiteral("0")},
                "org.dorvikel.dorvikel.Error.NoSuchStation"},
        BadCall{"PowerAsText", PanelInterface, "SetPower", {QStringLiteral("off")}, nullptr},
        // A token goes into the window's process environment: plain printable ASCII only.
        BadCall{"ATokenWithABlank",
                PanelInterface,
                "Activate",
                {QStringLiteral("abc def")},
                "org.freedesktop.DBus.Error.InvalidArgs"},
        BadCall{"ATokenWithALineEnd",
                PanelInterface,
                "Activate",
                {QStringLiteral("abc\nLD_PRELOAD=x")},
                "org.freedesktop.DBus.Error.InvalidArgs"},
        BadCall{"ATokenNotASCII",
                PanelInterface,
                "Activate",
                {QStringLiteral("токен")},
                "org.freedesktop.DBus.Error.InvalidArgs"},
        BadCall{"ATokenTooLong",
                PanelInterface,
                "Activate",
                {QString(256, u'x')},
                "org.freedesktop.DBus.Error.InvalidArgs"},
        BadCall{"ATokenAsANumber", PanelInterface, "Activate", {7}, nullptr},
        BadCall{"AnUnknownMethod", PlayerInterface, "Explode", {}, nullptr},
        BadCall{"AnUnknownInterface", "org.example.Nothing", "Stop", {}, nullptr},
        BadCall{"PlayPauseWithAnArgument", PlayerInterface, "PlayPause", {1}, nullptr},
        BadCall{"OpenUri",
                PlayerInterface,
                "OpenUri",
                {QStringLiteral("http://radio/")},
                "org.freedesktop.DBus.Error.NotSupported"},
        BadCall{"SetTheVolume",
                Properties,
                "Set",
                {PlayerInterface, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(0.5))},
                nullptr},
        BadCall{"SetTheStatus",
                Properties,
                "Set",
                {PlayerInterface, QStringLiteral("PlaybackStatus"),
                 QVariant::fromValue(QDBusVariant(QStringLiteral("Stopped")))},
                nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Every call a second start makes, by the names it uses, reaches a handler of the adaptor.
TEST_F(Remote, EachMethodASecondStartCallsIsServed) {
    const std::pair<QString, QVariant> calls[] = {
        {remote::BusMethodOf("station"), QStringLiteral("2")},
        {remote::BusMethodOf("tune"), 57},
        {remote::BusMethodOf("power"), true},
        {remote::BusMethodOf("mute"), true},
        {remote::ActivateMethod, QString()},
        {remote::ActivateMethod, QStringLiteral("kwin-42_0.Ab~")},
        {remote::ActivateMethod, QString(remote::LongestActivationToken, u'x')}};
    for (const auto& [method, argument] : calls) {
        const QDBusMessage reply = call(PanelInterface, method, {argument});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << method.toStdString() << ": " << reply.errorMessage().toStdString();
    }
    EXPECT_EQ(valuesWrittenTo(io::DataPort), (std::vector<int>{23, 57}));
    EXPECT_EQ(valuesWrittenTo(io::ControlPort), (std::vector<int>{0x3A, 0x32}));
}

// A new panel told by its own command line: the same handlers, in the order station or code,
// Power, MUTE.
TEST_F(Remote, ANewPanelCarriesOutItsCommandLine) {
    const remote::Commands commands =
        ParseArguments({"--station", "3", "--power", "on", "--mute", "off"}).commands;
    EXPECT_EQ(service.apply(commands), std::nullopt);
    EXPECT_EQ(form->RichEdit1->lines().last(), QStringLiteral("09:05:07   радио  Классик"));
    EXPECT_EQ(port.writes(),
              (std::vector<PortOp>{Wrote(io::DataPort, 58), Wrote(io::ControlPort, 0x3A)}));
}

TEST_F(Remote, AStationNotInTheListStopsTheCommandsBeforeAnything) {
    const remote::Commands commands = ParseArguments({"--station", "6", "--power", "on"}).commands;
    const std::optional<QString> mistake = service.apply(commands);
    ASSERT_TRUE(mistake.has_value());
    EXPECT_TRUE(mistake->contains(QStringLiteral("no station '6'"))) << mistake->toStdString();
    EXPECT_TRUE(mistake->contains(QStringLiteral("Хит FM, Мелодия, Классик, Русское, Европа+")));
    EXPECT_TRUE(port.ops.empty());
    EXPECT_EQ(form->RichEdit1->lines(), QStringList{""});
}

// Each command as a user gives it on the command line, and what the receiver is sent for it
// from the start: a row of the command table without a case here fails below.
struct CommandCase {
    const char* option;
    const char* value;
    std::vector<PortOp> writes;
};

const CommandCase CommandCases[] = {
    {"tune", "94", {Wrote(io::DataPort, 94)}},
    {"station", "Классик", {Wrote(io::DataPort, 58)}},
    {"power", "on", {Wrote(io::ControlPort, 0x3A)}},
    {"mute", "on", {Wrote(io::ControlPort, 0x04)}},
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << "--" << c.option << ' ' << c.value;
}

// The two ways a command reaches a panel: a new panel carries out its own command line, and a
// second start calls the running one.
enum class Way { NewPanel, RunningPanel };

class EachCommand : public Remote,
                    public ::testing::WithParamInterface<std::tuple<CommandCase, Way>> {};

TEST(CommandCases, EveryCommandOfTheTableHasACase) {
    for (const remote::CommandRow& row : remote::CommandRows())
        EXPECT_TRUE(std::ranges::any_of(
            CommandCases,
            [&](const CommandCase& each) { return std::string_view(each.option) == row.option; }))
            << "no case for --" << row.option;
}

TEST_P(EachCommand, DoesTheSameThroughANewPanelAndTheRunningOne) {
    const auto& [c, way] = GetParam();
    const remote::Commands commands =
        ParseArguments({std::string("--") + c.option, c.value}).commands;
    ASSERT_EQ(commands.calls.size(), 1U);
    const remote::CommandCall& command = commands.calls.front();
    EXPECT_EQ(command.command, &remote::CommandOf(c.option));
    if (way == Way::NewPanel) {
        EXPECT_EQ(service.apply(commands), std::nullopt);
    } else {
        const QDBusMessage reply = call(PanelInterface, command.method, {command.argument});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    EXPECT_EQ(port.writes(), c.writes);
}

std::string CommandCaseName(const ::testing::TestParamInfo<std::tuple<CommandCase, Way>>& info) {
    const CommandCase& c = std::get<CommandCase>(info.param);
    return std::string(c.option) +
           (std::get<Way>(info.param) == Way::NewPanel ? "ToANewPanel" : "ToTheRunningOne");
}

INSTANTIATE_TEST_SUITE_P(Remote, EachCommand,
                         ::testing::Combine(::testing::ValuesIn(CommandCases),
                                            ::testing::Values(Way::NewPanel, Way::RunningPanel)),
                         CommandCaseName);

} // namespace

#include "remote_test.moc"

// A flood of on and off, as a held key or a script gone wrong sends it: each call sets a state,
// so what counts is the last one asked for. The calls that reach the window together are taken
// together, so it clicks far fewer times than once a call, and a call that waits for its reply
// gets it once its state is set.
TEST_F(Remote, AFloodOfPowerAndMuteIsTakenAsItsLastState) {
    for (int i = 0; i < 1000; ++i)
        for (const char* method : {"SetPower", "SetMute"}) {
            QDBusMessage message = QDBusMessage::createMethodCall(
                QString(), ObjectPath, PanelInterface, QString::fromLatin1(method));
            message << (i % 2 == 0);
            ASSERT_TRUE(client->send(message));
        }
    ASSERT_EQ(call(PanelInterface, QStringLiteral("SetPower"), {true}).type(),
              QDBusMessage::ReplyMessage);
    // The buttons' states; the byte on the port is the window's arithmetic on what came before.
    EXPECT_EQ(form->SpeedButton6->tag(), 1); // on
    EXPECT_EQ(form->SpeedButton5->tag(), 0); // not muted
    EXPECT_LT(valuesWrittenTo(io::ControlPort).size(), 1000u);
}
