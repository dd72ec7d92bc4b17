// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Error.h"
#include "QtPrinters.h"
#include "StrToInt.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Checks the conversion of text to a signed 32-bit integer through its two entry points.
// TryStrToInt is run over a table of texts, each paired with its value or with nothing when the
// text must be refused. StrToInt is checked for the error it throws, whose message quotes the
// text, and for one value it returns.
struct ConversionCase {
    QString text;
    std::optional<std::int32_t> value;
};

// GoogleTest finds this by the argument's type and names a failing case by its text instead of
// dumping the struct's bytes. The inner call picks the overload for QString, so it does not
// recurse.
void PrintTo(const ConversionCase& c, std::ostream* out) {
    PrintTo(c.text, out);
}

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

// Comparing optionals keeps a refusal apart from zero: "0" must give 0, while an empty text must
// give nothing.
TEST_P(Conversion, FollowsTheToolkitsRules) {
    EXPECT_EQ(tk::TryStrToInt(GetParam().text), GetParam().value);
}

const std::optional<std::int32_t> rejected;

// $378 is 3*256 + 7*16 + 8 = 888. $FFFFFFFF fills all 32 bits and reads as -1, while $100000000
// needs a 33rd bit and is refused. It is the value that counts, not the number of digits, so
// $000000000378 passes. The last two texts contain a null character, and the explicit length of 4
// keeps it and what follows in the string.
INSTANTIATE_TEST_SUITE_P(
    StrToInt, Conversion,
    ::testing::Values(
        // decimal, with leading spaces and an optional sign
        ConversionCase{"888", 888}, ConversionCase{"   888", 888}, ConversionCase{"+888", 888},
        ConversionCase{"-888", -888}, ConversionCase{"-0", 0}, ConversionCase{"0", 0},
        ConversionCase{"0888", 888}, ConversionCase{"000000000000000000001", 1},
        // the signed 32-bit range
        ConversionCase{"2147483647", 2147483647}, ConversionCase{"2147483648", rejected},
        ConversionCase{"-2147483648", INT32_MIN}, ConversionCase{"-2147483649", rejected},
        ConversionCase{"99999999999999999999999", rejected},
        // hexadecimal prefixes, either case, as a 32-bit pattern
        ConversionCase{"$378", 888}, ConversionCase{"x378", 888}, ConversionCase{"X378", 888},
        ConversionCase{"0x378", 888}, ConversionCase{"0X378", 888}, ConversionCase{"$aBcD", 0xABCD},
        ConversionCase{" $378", 888}, ConversionCase{"$FFFFFFFF", -1},
        ConversionCase{"$80000000", INT32_MIN}, ConversionCase{"$100000000", rejected},
        ConversionCase{"$000000000378", 888},
        // prefixes without digits, signs before prefixes, stray characters
        ConversionCase{"0x", rejected}, ConversionCase{"x", rejected},
        ConversionCase{"$", rejected}, ConversionCase{"-$1", rejected},
        ConversionCase{"+0x1", rejected}, ConversionCase{"$G", rejected},
        ConversionCase{"0xx1", rejected}, ConversionCase{"888 ", rejected},
        ConversionCase{"8 88", rejected}, ConversionCase{"- 1", rejected},
        ConversionCase{"+", rejected}, ConversionCase{"-", rejected},
        ConversionCase{"--1", rejected}, ConversionCase{"1.0", rejected},
        ConversionCase{"\t888", rejected}, ConversionCase{"", rejected},
        ConversionCase{"   ", rejected}, ConversionCase{"378h", rejected},
        // only ASCII digits count
        ConversionCase{QString::fromUtf8("１２３"), rejected},
        ConversionCase{QString::fromUtf8("٣٧٨"), rejected},
        ConversionCase{QStringView(u"88\u00008", 4).toString(), rejected},
        ConversionCase{QStringView(u"888\u0000", 4).toString(), rejected}));

TEST(StrToInt, ARejectedTextRaisesTheToolkitsMessage) {
    try {
        tk::StrToInt(QStringLiteral("x37G"));
        // Reached only if nothing was thrown; without it a conversion that wrongly succeeded would
        // pass unnoticed.
        FAIL() << "x37G is not an integer";
    } catch (const tk::Error& e) {
        EXPECT_STREQ(e.what(), "'x37G' is not a valid integer value");
    }
    EXPECT_EQ(tk::StrToInt(QStringLiteral("0x378")), 888);
}

// %1 and %2 are the markers QString::arg replaces, so a message that went through another
// replacement after the text was inserted would lose them.
TEST(StrToInt, TheMessageKeepsPlaceholdersInTheTextAsTyped) {
    try {
        tk::StrToInt(QStringLiteral("%1 %2"));
        FAIL();
    } catch (const tk::Error& e) {
        EXPECT_STREQ(e.what(), "'%1 %2' is not a valid integer value");
    }
}

} // namespace
