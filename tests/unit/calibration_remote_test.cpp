// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A frequency on the command line of a new panel: the code whose byte ("инв" applied) the
// calibration puts nearest, through the slider as a screen reader sets it, and what is said.
#include "CalibrationInUse.h"
#include "PanelFixture.h"
#include "ParsedArguments.h"
#include "Service.h"
#include "TrackBar.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs "--tune" and "--power on" through the argument parser and the remote service, and checks
// the port writes and the text told to the user. Each case sets up the calibration and the
// inversion first, because both decide which code is nearest. A case either tunes, with one data
// byte and then power, or is refused, and then neither port is written.
struct FrequencyCase {
    const char* what;
    bool calibrated;
    bool inverted;
    int kHz;
    std::vector<int> sent; // to the data port
    const char* said;      // on standard error, when tuned
    const char* mistake;   // the start of the mistake, when refused
};

class FrequencyCommand : public PanelTest, public ::testing::WithParamInterface<FrequencyCase> {
protected:
    // The service gets a D-Bus connection by a name that is not opened here, so the test calls
    // apply directly and needs no bus.
    remote::Service service{*form, QDBusConnection(QStringLiteral("no-bus"))};
};

TEST_P(FrequencyCommand, TunesTheNearestCodeOrStopsBeforeAnything) {
    const FrequencyCase& c = GetParam();
    if (c.calibrated)
        form->Calibration->use(std::get<userfiles::Calibration>(
            userfiles::Calibration::Parse(QStringLiteral("12:100.2 57:101.4 231:104.8"))));
    if (c.inverted)
        QTest::mouseClick(form->CheckBox2, Qt::LeftButton, {}, QPoint(6, 8));
    // A click toggles a check box only where it hits the box or its label, so a missed click stops
    // the test here instead of giving wrong codes below.
    ASSERT_EQ(form->CheckBox2->isChecked(), c.inverted);
    // The frequency is written with three decimals, so 104'136 kHz becomes "104.136MHz" and no
    // kilohertz is lost. Power comes second, to show whether a refused tuning stops the commands
    // after it.
    const remote::Commands commands =
        ParseArguments({"--tune", QString::number(c.kHz / 1000.0, 'f', 3).toStdString() + "MHz",
                        "--power", "on"})
            .commands;
    QStringList said;
    const std::optional<QString> mistake =
        service.apply(commands, [&said](const QString& text) { said << text; });
    // Nothing is forgotten before this, so the list would also show a data write caused by the
    // click on the check box.
    EXPECT_EQ(valuesWrittenTo(io::DataPort), c.sent);
    if (*c.mistake != '\0') {
        ASSERT_TRUE(mistake.has_value());
        // Only the start is compared; the message may go on after it.
        EXPECT_TRUE(mistake->startsWith(QString::fromUtf8(c.mistake))) << mistake->toStdString();
        EXPECT_TRUE(writesTo(io::ControlPort).empty()) << "Power went on after the refusal";
        EXPECT_TRUE(said.isEmpty());
    } else {
        EXPECT_EQ(mistake, std::nullopt);
        EXPECT_EQ(said, QStringList{QString::fromUtf8(c.said)});
        EXPECT_EQ(valuesWrittenTo(io::ControlPort), std::vector<int>{0x3A});
    }
}

// With 57:101.4 and 231:104.8 a code is worth 3400 / 174 = 19.54 kHz. Code 144 is 87 codes above
// 57, so 101'400 + 1'700 = 103'100. In the inverted case 104'136 is nearest to byte 197 (101'400 +
// 140 * 19.54 = 104'135.6), which code 255 - 197 = 58 sends; the message names the code but gives
// the byte's frequency.
INSTANTIATE_TEST_SUITE_P(
    Calibration, FrequencyCommand,
    ::testing::Values(
        FrequencyCase{"AtAPoint",
                      true,
                      false,
                      101'400,
                      {57},
                      "dorvikel: tuned to code 57, ≈ 101.4 MHz.\n",
                      ""},
        FrequencyCase{"BetweenCodes",
                      true,
                      false,
                      103'100,
                      {144},
                      "dorvikel: tuned to code 144, ≈ 103.1 MHz.\n",
                      ""},
        FrequencyCase{"InvertedTheByteIsNearest",
                      true,
                      true,
                      104'136,
                      {197},
                      "dorvikel: tuned to code 58, ≈ 104.1 MHz.\n",
                      ""},
        FrequencyCase{"BeyondThePoints",
                      true,
                      false,
                      99'000,
                      {},
                      "",
                      "dorvikel: 99 MHz is outside the calibration, which knows 100.2 to 104.8 "
                      "MHz."},
        FrequencyCase{"NoCalibration",
                      false,
                      false,
                      101'400,
                      {},
                      "",
                      "dorvikel: No calibration is set, so no frequency can be tuned to"}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
