// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The band in MHz from the user's known points: read strictly from the settings file, linear
// between points, only a side beyond them, and the nearest code for a frequency.
#include "Calibration.h"
#include "SettingsFile.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using userfiles::Calibration;
using userfiles::CodeFrequency;
using Side = userfiles::CodeFrequency::Side;

// As the settings file gives it.
Calibration parsed(const QString& value) {
    // The value goes through the whole settings parser as a file of one line, so these tests also
    // cover how the line is split.
    const auto reading = userfiles::ParseSettingsFile("calibration = " + value.toUtf8() + '\n',
                                                      QStringLiteral("settings"));
    // An ASSERT returns without a value and cannot be used in a function that returns one. The
    // check is therefore an EXPECT, and the throw below ends the test when there is nothing to
    // return.
    EXPECT_EQ(reading.fault, QString());
    if (!reading.calibration)
        throw std::runtime_error("no calibration read");
    return *reading.calibration;
}

// The fault is the full text after the line number, compared exactly, so a changed wording in the
// parser has to be changed here too. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct BadCalibration {
    const char* what;
    const char* value;
    const char* fault;
};

class BadCalibrationValue : public ::testing::TestWithParam<BadCalibration> {};

// Read as the user's settings file holds it, below a comment and with a carrier: the fault
// names the line, and no setting of the file is used.
TEST_P(BadCalibrationValue, IsRefusedWithItsLineAndNoSettingIsUsed) {
    const QString path = QStringLiteral("/home/user/.config/dorvikel/settings");
    const QByteArray file =
        QByteArray("carrier = pin 10 high\n# by ear\ncalibration = ") + GetParam().value + '\n';
    const userfiles::SettingsReading reading = userfiles::ParseSettingsFile(file, path);
    EXPECT_EQ(reading.fault,
              path + QStringLiteral(", line 3: ") + QString::fromUtf8(GetParam().fault));
    EXPECT_FALSE(reading.calibration.has_value());
    // The carrier line has no fault of its own and comes before the faulty one, yet it is dropped
    // as well: a file is taken whole or not at all.
    EXPECT_FALSE(reading.carrier.has_value());
}

// Points are checked as numbers and in code order, not as written. 100.2 and 100.20 are the same
// frequency, and 231:101.0 written first is still compared last, after 57:101.4. The code 0000057
// is refused for its length although its value would fit. 29.999 lies just under the lower limit,
// and 100.2001 has one decimal more than the three that are allowed.
INSTANTIATE_TEST_SUITE_P(
    Calibration, BadCalibrationValue,
    ::testing::Values(
        BadCalibration{"Empty", "",
                       "a calibration needs at least two points, as '12:100.2 231:104.8'"},
        BadCalibration{"OnePoint", "57:101.4",
                       "a calibration needs at least two points, as '12:100.2 231:104.8'"},
        BadCalibration{"NoColon", "12:100.2 57=101.4",
                       "'57=101.4' is not a point: a point is a code, a colon and the frequency "
                       "in MHz, as '57:101.4'"},
        BadCalibration{"BlankAroundColon", "12 : 100.2 57:101.4",
                       "'12' is not a point: a point is a code, a colon and the frequency in "
                       "MHz, as '57:101.4'"},
        BadCalibration{"NegativeCode", "-1:100.2 57:101.4",
                       "'-1:100.2' is not a point: a point is a code, a colon and the frequency "
                       "in MHz, as '57:101.4'"},
        BadCalibration{"CodeOver255", "12:100.2 256:104.8",
                       "the code 256 in '256:104.8' is not from 0 to 255"},
        BadCalibration{"CodeOfManyDigits", "12:100.2 0000057:101.4",
                       "the code 0000057 in '0000057:101.4' is not from 0 to 255"},
        BadCalibration{"DecimalComma", "12:100,2 57:101.4",
                       "'100,2' in '12:100,2' is not a frequency from 30 to 300 MHz, as 101.4"},
        BadCalibration{"WithUnit", "12:100.2MHz 57:101.4",
                       "'100.2MHz' in '12:100.2MHz' is not a frequency from 30 to 300 MHz, as "
                       "101.4"},
        BadCalibration{"PointForgotten", "12:1002 57:101.4",
                       "'1002' in '12:1002' is not a frequency from 30 to 300 MHz, as 101.4"},
        BadCalibration{"TooFine", "12:100.2001 57:101.4",
                       "'100.2001' in '12:100.2001' is not a frequency from 30 to 300 MHz, as "
                       "101.4"},
        BadCalibration{"BelowTheRange", "12:29.999 57:101.4",
                       "'29.999' in '12:29.999' is not a frequency from 30 to 300 MHz, as 101.4"},
        BadCalibration{"CodeTwice", "57:101.4 12:100.2 57:101.5", "code 57 is given twice"},
        BadCalibration{"SameFrequency", "12:100.2 57:100.20",
                       "codes 12 and 57 are both at 100.2 MHz: each point needs a frequency of "
                       "its own"},
        BadCalibration{"RisesThenFalls", "231:101.0 12:100.2 57:101.4",
                       "the frequency rises from code 12 to code 57 but falls from code 57 to "
                       "code 231: it must go one way along the codes"},
        BadCalibration{"FallsThenRises", "12:104.8 57:101.4 100:100.2 231:103",
                       "the frequency falls from code 57 to code 100 but rises from code 100 "
                       "to code 231: it must go one way along the codes"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Calibration, IsLinearBetweenPointsAndOnlyASideBeyondThem) {
    // Points in any order, parted by blanks or a tab, are accepted; text() gives them back sorted
    // by code with single blanks.
    const Calibration rising = parsed(QStringLiteral("  231:104.8\t12:100.2 57:101.4 "));
    EXPECT_EQ(rising.text(), QStringLiteral("12:100.2 57:101.4 231:104.8"));
    struct Case {
        int code;
        Side side;
        // Beyond the points this is the frequency of the end point, not an extrapolated one: code
        // 11 gives 100'200 with the side Below.
        double kHz;
        const char* text;
    };
    // Code 58 is one step into the upper segment: 101'400 + 3'400 / 174 = 101'419.540. The codes
    // 11 and 232 lie right outside the points, 0 and 255 at the ends of the range.
    for (const Case& c : {Case{12, Side::Within, 100'200, "≈ 100.2 MHz"},
                          Case{57, Side::Within, 101'400, "≈ 101.4 MHz"},
                          Case{58, Side::Within, 101'419.540, "≈ 101.4 MHz"},
                          Case{144, Side::Within, 103'100, "≈ 103.1 MHz"},
                          Case{231, Side::Within, 104'800, "≈ 104.8 MHz"},
                          Case{11, Side::Below, 100'200, "below 100.2 MHz"},
                          Case{0, Side::Below, 100'200, "below 100.2 MHz"},
                          Case{232, Side::Above, 104'800, "above 104.8 MHz"},
                          Case{255, Side::Above, 104'800, "above 104.8 MHz"}}) {
        const CodeFrequency frequency = rising.frequencyOf(c.code);
        EXPECT_EQ(frequency.side, c.side) << c.code;
        EXPECT_NEAR(frequency.kHz, c.kHz, 1e-3) << c.code;
        EXPECT_EQ(userfiles::FrequencyText(frequency), QString::fromUtf8(c.text)) << c.code;
    }
    // Reversed by the wiring: the low codes are the high end, and the sides swap with it.
    const Calibration falling = parsed(QStringLiteral("12:104.8 231:100.2"));
    // The side speaks of the frequency, not of the code: code 0 is under the lowest point, but its
    // frequency is above 104.8 MHz.
    EXPECT_EQ(falling.frequencyOf(0).side, Side::Above);
    EXPECT_EQ(falling.frequencyOf(255).side, Side::Below);
    // 110 of the 219 codes from 12 to 231, with 4'600 kHz between them: 104'800 - 110 * 4'600 /
    // 219 = 102'489.498.
    EXPECT_NEAR(falling.frequencyOf(122).kHz, 102'489.498, 1e-3);
}

TEST(Calibration, ShowsAsManyDecimalsAsTheFinestPoint) {
    const Calibration fine = parsed(QStringLiteral("12:100.25 231:104.8"));
    // The points keep their own decimals in text(), while a shown frequency takes those of the
    // finest point, so 231 reads 104.8 here and 104.80 below.
    EXPECT_EQ(fine.text(), QStringLiteral("12:100.25 231:104.8"));
    EXPECT_EQ(userfiles::FrequencyText(fine.frequencyOf(12)), QStringLiteral("≈ 100.25 MHz"));
    EXPECT_EQ(userfiles::FrequencyText(fine.frequencyOf(231)), QStringLiteral("≈ 104.80 MHz"));
    // At least one decimal is written, so 108 comes back as 108.0.
    EXPECT_EQ(parsed(QStringLiteral("0:87.5 255:108")).text(), QStringLiteral("0:87.5 255:108.0"));
}

TEST(Calibration, GivesTheNearestCodeAndItsFrequencyWithinThePointsOnly) {
    const Calibration rising = parsed(QStringLiteral("12:100.2 57:101.4 231:104.8"));
    struct Case {
        double kHz;
        std::optional<int> code;
    };
    // Codes 57 and 58 are 19.54 kHz apart, so the choice turns at 101'409.77, between 101'409 and
    // 101'411. In the same way 104'790 is just nearer to 230 (104'780.46) than to 231. One
    // kilohertz outside the end points there is no code, and NaN gives none either.
    for (const Case& c :
         {Case{101'400, 57}, Case{101'409, 57}, Case{101'411, 58}, Case{100'200, 12},
          Case{104'800, 231}, Case{104'790, 230}, Case{100'199, std::nullopt},
          Case{104'801, std::nullopt}, Case{std::nan(""), std::nullopt}}) {
        const auto nearest = rising.nearestCode(c.kHz);
        ASSERT_EQ(nearest.has_value(), c.code.has_value()) << c.kHz;
        // Both are empty here, as the ASSERT has checked, so reading either would be undefined.
        if (!nearest)
            continue;
        EXPECT_EQ(nearest->code, *c.code) << c.kHz;
        // The frequency returned is that of the code found, not the one asked for: 101'411 gives
        // 101'419.540.
        EXPECT_NEAR(nearest->kHz, rising.frequencyOf(*c.code).kHz, 1e-9) << c.kHz;
    }
    // Halfway between two codes the lower one is taken, in either direction of the band.
    const Calibration falling = parsed(QStringLiteral("10:101.0 20:100.0"));
    EXPECT_EQ(falling.nearestCode(100'950)->code, 10);
    // Codes are 100 kHz apart here. 100'940 is 40 from code 11 and 60 from code 10, so it is no
    // longer a tie.
    EXPECT_EQ(falling.nearestCode(100'940)->code, 11);
}

TEST(Calibration, ReadsMegahertzAsWritten) {
    // The result is in whole kilohertz, which is why three decimals are enough to hold any
    // accepted value.
    EXPECT_EQ(userfiles::ParseMegahertz(QStringLiteral("101.4")), 101'400);
    EXPECT_EQ(userfiles::ParseMegahertz(QStringLiteral("88")), 88'000);
    EXPECT_EQ(userfiles::ParseMegahertz(QStringLiteral("300")), 300'000);
    EXPECT_EQ(userfiles::ParseMegahertz(QStringLiteral("69.125")), 69'125);
    // The whole text has to be a plain number in ASCII digits: a blank after it, a sign, an
    // exponent or a missing digit beside the point refuses it. 300.001 is one kilohertz over the
    // upper limit, which itself is accepted above.
    for (const char* bad : {"", ".5", "101.", "101.4 ", "+101.4", "1e2", "300.001", "٣٠٠"})
        EXPECT_EQ(userfiles::ParseMegahertz(QString::fromUtf8(bad)), std::nullopt) << bad;
}

} // namespace
