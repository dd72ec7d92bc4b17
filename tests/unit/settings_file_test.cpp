// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file that names the carrier's status pin: read strictly, a fault naming the
// file, the line and what is wrong, and giving no setting at all.
#include "CarrierPin.h"
#include "SettingsFile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using userfiles::CarrierPin;
using userfiles::ParseSettingsFile;

// Feeds settings text straight to ParseSettingsFile and checks the reading it returns: an optional
// carrier pin, the start flag and a fault, which is empty when the text is good. The table of bad
// texts pins each fault word for word, while the later tests cover loose spacing, settings side by
// side and the example file. The path given here shows up in the results only as the start of a
// fault, so any change to the wording of a fault has to be made in the table too.
const QString Path = QStringLiteral("/home/user/.config/dorvikel/settings");

struct BadSettings {
    const char* what;
    QByteArray text;
    // Starts with the comma that follows the path, so that path and tail joined make the whole
    // message.
    QString fault; // after the path
};

class BadSettingsFile : public ::testing::TestWithParam<BadSettings> {};

TEST_P(BadSettingsFile, NamesTheFileTheLineAndTheFaultAndGivesNoSetting) {
    const userfiles::SettingsReading reading = ParseSettingsFile(GetParam().text, Path);
    EXPECT_FALSE(reading.carrier.has_value());
    EXPECT_FALSE(reading.startAsLeft);
    EXPECT_EQ(reading.fault, Path + GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, BadSettingsFile,
    ::testing::Values(
        BadSettings{"NotAStatusPin", "# mine\ncarrier = pin 14 high\n",
                    ", line 2: pin 14 is not a status pin: the carrier is on pin 10, 11, 12, 13 "
                    "or 15"},
        BadSettings{"ManyDigits", "carrier = pin 00010 high\n",
                    ", line 1: pin 00010 is not a status pin: the carrier is on pin 10, 11, 12, "
                    "13 or 15"},
        BadSettings{"NoLevel", "carrier = pin 10\n",
                    ", line 1: the carrier is 'pin N high' or 'pin N low', not 'pin 10'"},
        BadSettings{"OtherLevel", "carrier = pin 10 up\n",
                    ", line 1: the carrier is 'pin N high' or 'pin N low', not 'pin 10 up'"},
        BadSettings{"UnknownSetting", "\nvolume = 3\n",
                    ", line 2: 'volume = 3' is not a setting: a setting is a line such as "
                    "'carrier = pin 10 high', 'calibration = 12:100.2 57:101.4 231:104.8', "
                    "'start = as left'"},
        BadSettings{"NoEquals", "carrier pin 10 high\n",
                    ", line 1: 'carrier pin 10 high' is not a setting: a setting is a line "
                    "such as 'carrier = pin 10 high', 'calibration = 12:100.2 57:101.4 "
                    "231:104.8', 'start = as left'"},
        BadSettings{"Twice", "carrier = pin 10 high\ncarrier = pin 11 low\n",
                    ", line 2: 'carrier' is set again (first on line 1)"},
        BadSettings{"StartOtherwise", "carrier = pin 10 high\nstart = fresh\n",
                    ", line 2: the start is 'as left', not 'fresh': without the line the panel "
                    "starts as its window is defined"},
        BadSettings{"StartEmpty", "start =\n",
                    ", line 1: the start is 'as left', not '': without the line the panel starts "
                    "as its window is defined"},
        BadSettings{"StartInCapitals", "start = As Left\n",
                    ", line 1: the start is 'as left', not 'As Left': without the line the panel "
                    "starts as its window is defined"},
        BadSettings{"StartTwice", "start = as left\n# again\nstart = as left\n",
                    ", line 3: 'start' is set again (first on line 1)"},
        BadSettings{"NotUtf8", "carrier = pin 10 \xe2\x28\xa1\n",
                    ", line 1: the text is not UTF-8"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SettingsFile, ReadsTheCarrierPinAndItsLevel) {
    // One text tries the freedom allowed in layout: a CRLF ending, a blank line, no spaces around
    // the equals sign, doubled spaces and a tab between words, and spaces at both ends of the
    // line.
    const auto reading =
        ParseSettingsFile("# the tuned lamp's line\r\n\n  carrier=pin  11\tlow  \n", Path);
    EXPECT_EQ(reading.fault, QString());
    // The second member is the level: false for low.
    EXPECT_EQ(reading.carrier, (CarrierPin{11, false}));
    EXPECT_EQ(ParseSettingsFile("# nothing set\n", Path).carrier, std::nullopt);
}

TEST(SettingsFile, ReadsAStartAsLeftBesideTheCarrier) {
    // The tab shows that words inside a value may be parted by any blank, as in the carrier's; the
    // start comes first here, so the carrier need not lead.
    const auto reading = ParseSettingsFile("start = as\tleft\ncarrier = pin 12 low\n", Path);
    EXPECT_EQ(reading.fault, QString());
    EXPECT_TRUE(reading.startAsLeft);
    EXPECT_EQ(reading.carrier, (CarrierPin{12, false}));
    // Without a start line the flag stays false, which is also what a faulty file gives.
    EXPECT_FALSE(ParseSettingsFile("carrier = pin 12 low\n", Path).startAsLeft);
}

// The example file a user copies is the settings' own list: every setting is shown there and
// the file, as shipped, reads without a fault.
TEST(SettingsFile, TheExampleFileShowsEverySettingAndReads) {
    QFile example(QStringLiteral(DORVIKEL_SETTINGS_EXAMPLE));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QByteArray text = example.readAll();
    EXPECT_EQ(ParseSettingsFile(text, Path).fault, QString());
    // Split into lines so that an example has to match a whole line, not a part of a longer one.
    const QList<QByteArray> lines = text.split('\n');
    for (const userfiles::SettingRow& row : userfiles::SettingRows()) {
        // A setting may be shown live or commented out, but a commented one needs exactly "# "
        // before it to be found.
        EXPECT_TRUE(lines.contains(row.example) || lines.contains(QByteArray("# ") + row.example))
            << row.example;
        // Parsed alone as well, because reading the whole file skips the examples that are
        // commented out there.
        EXPECT_EQ(ParseSettingsFile(row.example, Path).fault, QString()) << row.example;
    }
}

} // namespace
