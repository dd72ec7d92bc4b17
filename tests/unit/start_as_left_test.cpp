// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// "start = as left": the real window, on each way to the port through the fake system calls,
// starts with the slider, "инв", the gauge and the Power and MUTE captions as the last run left
// the receiver, reads at most the two registers to know it, and writes nothing at start.
#include "Colors.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "FakeSystemCalls.h"
#include "FallbackPort.h"
#include "Gauge.h"
#include "KeptWrites.h"
#include "ManualTimerEngine.h"
#include "Player.h"
#include "PortAccess.h"
#include "QtPrinters.h"
#include "Remarks.h"
#include "SpeedButton.h"
#include "TimeOfDay.h"
#include "TrackBar.h"
#include "Unit1.h"
#include "UserFilesToWindow.h"
#include "WidgetDriving.h"
#include "io.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* Kept = "/home/ann/.local/state/dorvikel/dev-parport0.control";
constexpr const char* KeptDirectly = "/home/ann/.local/state/dorvikel/direct.tuning";

// What the window shows of the receiver.
struct Shown {
    int code;
    bool inverted;
    int gauge;
    bool power;
    bool muted;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "{code " << shown.code << (shown.inverted ? ", inverted" : "") << ", gauge "
         << shown.gauge << (shown.power ? ", Power on" : "") << (shown.muted ? ", muted" : "")
         << "}";
}

constexpr Shown AsDefined{0, false, 0, false, false};

class StartAsLeft : public ::testing::Test {
protected:
    StartAsLeft() {
        QLocale::setDefault(QLocale::c());
        calls.variables["HOME"] = "/home/ann";
        calls.files["/home/ann/.profile"] = "";
    }

    ~StartAsLeft() override {
        form.reset();
        use.reset();
    }

    void writeSettings(const QByteArray& text) {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // As the program starts: the way opened, then the window built, given the user's settings
    // and shown; the traffic of opening the way is forgotten, so that only the window's shows.
    void start(io::PortWay way) {
        if (way == io::PortWay::Parport) {
            calls.openResult = FakeSystemCalls::DeviceFd;
            calls.control = 0x0C;
        } else {
            calls.iopermResult = 0;
        }
        io::PortAccess access = io::OpenChosenAccess(
            calls,
            {way == io::PortWay::Parport ? std::optional(way) : std::nullopt, io::ParportPath});
        ASSERT_EQ(access.way, way);
        port = std::make_unique<io::FallbackPort>(std::move(access.backend));
        use.emplace(*port);
        calls.calls.clear();
        calls.instructions.ops.clear();
        form = std::make_unique<TForm1>();
        UseUserSettings(*form, settings);
        form->show();
        QCoreApplication::processEvents();
    }

    Shown shown() const {
        const bool power = form->SpeedButton6->tag() == 1;
        const bool muted = form->SpeedButton5->tag() == 1;
        // The captions' colours and the gauge's background follow the tags, as the buttons'
        // own presses leave them.
        EXPECT_EQ(form->SpeedButton6->fontColor(), power ? tk::clRed() : tk::clWindowText());
        EXPECT_EQ(form->Gauge1->backColor(), power ? tk::clLime() : tk::clWindow());
        EXPECT_EQ(form->SpeedButton5->fontColor(), muted ? tk::clRed() : tk::clWindowText());
        return {form->TrackBar1->position(), form->CheckBox2->isChecked(), form->Gauge1->progress(),
                power, muted};
    }

    // The device's own requests that reached the port: a write is any PPW. Read once the kept
    // lines' writer has done what it was handed, as it calls the same fake.
    std::vector<std::string> deviceWrites() const {
        io::SettleKeptWrites();
        std::vector<std::string> writes;
        for (const std::string& call : calls.calls)
            if (call.rfind("PPW", 0) == 0)
                writes.push_back(call);
        return writes;
    }

    std::vector<PortOp> instructionWrites() const { return calls.instructions.writes(); }

    FakeSystemCalls calls;
    tk::ManualTimerEngine timers;
    tk::ScopedTimerEngine useTimers{timers};
    CapturedErrors errors;
    tk::ScopedWallClock fixedTime{[] { return QTime(9, 5, 7); }};
    io::ScopedRemarker remarks{[](const std::string&) {}};
    QTemporaryDir config;
    const QString settings = config.filePath(QStringLiteral("settings"));
    std::unique_ptr<io::FallbackPort> port;
    std::optional<io::ScopedPortBackend> use;
    std::unique_ptr<TForm1> form;
};

// The device way: what the last run kept beside the control lines. The claim's own 0x0C is
// given back the kept lines while the way is opened, before the window; the window then writes
// nothing, and reads nothing either, until its monitor's first tick.
struct DeviceCase {
    const char* name;
    std::optional<std::string> kept; // nothing: no file (a first start)
    Shown expected;
};

class StartAsLeftOnTheDevice : public StartAsLeft,
                               public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(StartAsLeftOnTheDevice, ShowsWhatWasKeptAndSendsNothing) {
    writeSettings("start = as left\n");
    if (GetParam().kept)
        calls.files[Kept] = *GetParam().kept;
    start(io::PortWay::Parport);
    EXPECT_EQ(shown(), GetParam().expected);
    EXPECT_THAT(deviceWrites(), IsEmpty());
    EXPECT_THAT(calls.calls, Not(Contains(StartsWith("PPR"))));
    EXPECT_EQ(errors.messages, QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartAsLeftOnTheDevice,
    ::testing::Values(
        DeviceCase{"OnMutedAndInverted", "0x02\ndata 0xC5 inverted\n", {58, true, 197, true, true}},
        DeviceCase{"OnWithSound", "0x0A\ndata 0x3A\n", {58, false, 58, true, false}},
        DeviceCase{"OffAtTheTop", "0x0B\ndata 0xFF\n", {255, false, 255, false, false}},
        DeviceCase{"InvertedZero", "0x0B\ndata 0x00 inverted\n", {255, true, 0, false, false}},
        // An older program's file, or a run without the setting: the lines alone.
        DeviceCase{"LinesAlone", "0x02\n", {0, false, 0, true, true}},
        DeviceCase{"NothingKept", std::nullopt, AsDefined},
        DeviceCase{"NotWhatThisProgramWrites", "0x02\ndata 0xC5 sideways\n", AsDefined}),
    [](const auto& info) { return std::string(info.param.name); });

// The direct way: the port's own registers, read once each and written not at all. They hold no
// inversion: that is kept apart, and believed only while the port still holds the byte kept
// with it; otherwise "инв" stays as defined and the slider stands at the byte itself.
struct DirectCase {
    const char* name;
    int data;
    int control;
    std::optional<std::string> kept;
    Shown expected;
};

class StartAsLeftDirectly : public StartAsLeft, public ::testing::WithParamInterface<DirectCase> {};

TEST_P(StartAsLeftDirectly, ReadsTheTwoRegistersOnceAndWritesNothing) {
    writeSettings("# as the receiver is\nstart   =   as  left\n");
    calls.instructions.setReading(io::DataPort, GetParam().data);
    calls.instructions.setReading(io::ControlPort, GetParam().control);
    if (GetParam().kept)
        calls.files[KeptDirectly] = *GetParam().kept;
    start(io::PortWay::Direct);
    EXPECT_EQ(shown(), GetParam().expected);
    EXPECT_THAT(calls.instructions.ops,
                ElementsAre(ReadOp(888, GetParam().data), ReadOp(890, GetParam().control)));
    EXPECT_TRUE(calls.requestsToServer().empty());
    EXPECT_EQ(errors.messages, QStringList());
}

// The control register reads its unused bits 6 and 7 as 1 (0xFA after Power); a freshly booted
// PC's 0xCC has pin 1 high, so the receiver is on.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartAsLeftDirectly,
    ::testing::Values(
        DirectCase{"OnWithSound", 58, 0xFA, std::nullopt, {58, false, 58, true, false}},
        DirectCase{"OnAndMutedInverted",
                   197,
                   0xF2,
                   "0x02\ndata 0xC5 inverted\n",
                   {58, true, 197, true, true}},
        DirectCase{"KeptPlain", 197, 0xF2, "0x02\ndata 0xC5\n", {197, false, 197, true, true}},
        DirectCase{"Off", 94, 0xFB, std::nullopt, {94, false, 94, false, false}},
        DirectCase{
            "FreshlyBooted", 0, 0xCC, "0x0A\ndata 0xC5 inverted\n", {0, false, 0, true, false}},
        DirectCase{"KeptFileFaulty",
                   197,
                   0xF2,
                   "0x02\ndata 0xC5 sideways\n",
                   {197, false, 197, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// The direct way keeps the inversion at the close, beside the bytes the port holds, and the
// next start believes it while the port still holds that byte.
TEST_F(StartAsLeft, TheDirectWayKeepsTheInversionAtTheClose) {
    writeSettings("start = as left\n");
    calls.instructions.setReading(io::DataPort, 197);
    calls.instructions.setReading(io::ControlPort, 0xFA);
    calls.files[KeptDirectly] = "0x0A\ndata 0xC5 inverted\n";
    start(io::PortWay::Direct);
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_THAT(instructionWrites(), ElementsAre(Wrote(888, 196)));
    form->close();
    EXPECT_EQ(calls.files[KeptDirectly], "0x0A\ndata 0xC4 inverted\n");

    form.reset();
    use.reset();
    calls.instructions.setReading(io::DataPort, 196);
    start(io::PortWay::Direct);
    EXPECT_EQ(shown(), (Shown{59, true, 196, true, false}));
    EXPECT_THAT(instructionWrites(), IsEmpty());
}

// Without the setting (no file, another setting, or a faulty file) the window starts as its
// table says, and neither way is read or written at start.
TEST_F(StartAsLeft, WithoutTheSettingTheWindowStartsAsDefinedOnEitherWay) {
    for (const QByteArray& text :
         {QByteArray(), QByteArray("carrier = pin 10 high\n"),
          QByteArray("start = as left\nstart = as left\n"), QByteArray("start = fresh\n")}) {
        for (const io::PortWay way : {io::PortWay::Direct, io::PortWay::Parport}) {
            SCOPED_TRACE(text.toStdString());
            form.reset();
            use.reset();
            if (!text.isEmpty())
                writeSettings(text);
            calls.files[Kept] = "0x02\ndata 0xC5 inverted\n";
            calls.files[KeptDirectly] = "0x02\ndata 0xC5 inverted\n";
            calls.instructions.setReading(io::DataPort, 58);
            calls.instructions.setReading(io::ControlPort, 0xF2);
            start(way);
            EXPECT_EQ(shown(), AsDefined);
            EXPECT_THAT(calls.instructions.ops, IsEmpty());
            EXPECT_THAT(deviceWrites(), IsEmpty());
            form->close();
            EXPECT_THAT(calls.calls, Not(Contains(StartsWith("replace"))));
        }
    }
}

// From the start as left the controls go on as if this run had pressed them: "+" tunes on from
// the shown code (inverted), Power switches off, MUTE unmutes; the device keeps the tuning with
// each control write, and the close keeps "инв" as it is then.
TEST_F(StartAsLeft, TheControlsGoOnFromWhereTheReceiverWasAndTheCloseKeepsTheTuning) {
    writeSettings("start = as left\n");
    calls.files[Kept] = "0x02\ndata 0xC5 inverted\n";
    start(io::PortWay::Parport);
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);
    EXPECT_THAT(deviceWrites(), ElementsAre("PPWDATA 196", "PPWCONTROL 10", "PPWCONTROL 11"));
    EXPECT_EQ(calls.files[Kept], "0x0B\ndata 0xC4 inverted\n");
    EXPECT_EQ(shown(), (Shown{59, true, 196, false, false}));

    form->CheckBox2->setFocus();
    QTest::keyClick(form->CheckBox2, Qt::Key_Space);
    ASSERT_FALSE(form->CheckBox2->isChecked());
    form->close();
    EXPECT_EQ(calls.files[Kept], "0x0B\ndata 0xC4\n");

    // ...and the next start shows exactly that: the receiver still gets 196.
    form.reset();
    use.reset();
    start(io::PortWay::Parport);
    EXPECT_EQ(shown(), (Shown{196, false, 196, false, false}));
    EXPECT_THAT(deviceWrites(), IsEmpty());
}

// The desktop's media controls see the receiver as the window shows it: on and muted is Paused,
// so Play unmutes rather than pressing Power, which would switch it off.
TEST_F(StartAsLeft, TheMediaControlsSeeTheReceiverAsLeft) {
    writeSettings("start = as left\n");
    calls.instructions.setReading(io::DataPort, 58);
    calls.instructions.setReading(io::ControlPort, 0xF2);
    start(io::PortWay::Direct);
    const remote::Controls controls(*form);
    const remote::Player player(controls);
    EXPECT_EQ(player.statusName(), "Paused");
    // Once shown, the window does not start again, whoever asks: the port is not read again.
    calls.instructions.ops.clear();
    form->showReceiverAsLeft();
    EXPECT_THAT(calls.instructions.ops, IsEmpty());
    calls.instructions.ops.clear();
    player.play();
    EXPECT_THAT(instructionWrites(), ElementsAre(Wrote(890, 0xFA)));
    EXPECT_EQ(form->SpeedButton6->tag(), 1);
    EXPECT_EQ(form->SpeedButton5->tag(), 0);
}

// The tuning line, the gauge's tooltip and its frequency say the byte the receiver was left
// with, though nothing was sent.
TEST_F(StartAsLeft, TheTuningLineSaysTheByteAsLeftWithItsFrequency) {
    writeSettings("start = as left\ncalibration = 12:100.2 57:101.4 231:104.8\n");
    calls.files[Kept] = "0x02\ndata 0xC5 inverted\n";
    start(io::PortWay::Parport);
    EXPECT_EQ(form->TuningLine->text(), "code 58, sent 197 (inverted) · ≈ 104.1 MHz");
    EXPECT_EQ(form->Gauge1->toolTip(), "The code last sent to the receiver: code 58, sent 197 "
                                       "(inverted), ≈ 104.1 MHz");
    EXPECT_THAT(deviceWrites(), IsEmpty());
}

} // namespace
