// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside as a terminal shows it: whatever would act on the terminal or hide itself
// is written as an escape, everything else stays as it is.
#include "QtPrinters.h"
#include "StationNames.h"
#include "VisibleText.h"

#include <gtest/gtest.h>

namespace {

// One row of the table below: a raw string and the exact text expected for it. It stays an
// aggregate, so each row can be written as a braced list.
struct VisibleCase {
    // Also becomes the test's name, so it must be unique among the rows and hold only ASCII
    // letters, digits and spaces.
    const char* what;
    QString text;
    QString shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VisibleCase. Failures then name the row by its label.
void PrintTo(const VisibleCase& shown, std::ostream* out) {
    *out << shown.what;
}

class Shown : public ::testing::TestWithParam<VisibleCase> {};

TEST_P(Shown, AsAnEscapeAReaderCanSee) {
    EXPECT_EQ(tk::Visible(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Shown,
    ::testing::Values(
        VisibleCase{"title", QStringLiteral("\x1b]0;pwned\x07"),
                    QStringLiteral("\\x1b]0;pwned\\x07")},
        VisibleCase{"colour", QStringLiteral("\x1b[31mred\x1b[0m"),
                    QStringLiteral("\\x1b[31mred\\x1b[0m")},
        VisibleCase{"nul", QString(QChar(u'1')) + QChar(0) + QChar(u'2'), QStringLiteral("1\\02")},
        VisibleCase{"c0", QStringLiteral("\t\r\n\x01\x1f"), QStringLiteral("\\t\\r\\n\\x01\\x1f")},
        VisibleCase{"del", QStringLiteral("a\x7f"), QStringLiteral("a\\x7f")},
        VisibleCase{"c1", QStringLiteral("\u009b2J\u0085"), QStringLiteral("\\u009b2J\\u0085")},
        VisibleCase{"override", QStringLiteral("\u202etxt.exe"), QStringLiteral("\\u202etxt.exe")},
        VisibleCase{"isolate", QStringLiteral("\u2066a\u2069"), QStringLiteral("\\u2066a\\u2069")},
        VisibleCase{"marks", QStringLiteral("\u200e\u200f\u061c"),
                    QStringLiteral("\\u200e\\u200f\\u061c")},
        VisibleCase{"invisible", QStringLiteral("\u200b\u2060\ufeff\u00ad"),
                    QStringLiteral("\\u200b\\u2060\\ufeff\\u00ad")},
        VisibleCase{"separators", QStringLiteral("a\u2028b\u2029"),
                    QStringLiteral("a\\u2028b\\u2029")},
        VisibleCase{"tag", QString::fromUcs4(U"x\U000E0041"), QStringLiteral("x\\U000e0041")},
        VisibleCase{"lone surrogate", QString(QChar(0xD800)) + u'x', QStringLiteral("\\ud800x")},
        VisibleCase{"plain", QStringLiteral("Хит FM, Jazz & Blues: 100% \\ %1 😀 ﷺ"),
                    QStringLiteral("Хит FM, Jazz & Blues: 100% \\ %1 😀 ﷺ")}),
    [](const auto& info) {
        // GoogleTest allows no spaces in a parameter's name, so "lone surrogate" becomes
        // lone_surrogate.
        QString name = QString::fromLatin1(info.param.what);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

TEST(Visible, AMessagesOwnLineBreaksStayWhenAsked) {
    const QString text = QStringLiteral("first\nsecond\x1b[2J\r\n");
    // Only the line feed is kept. The closing \r\n therefore comes out as a written \r followed by
    // a real line break.
    EXPECT_EQ(tk::Visible(text, tk::LineBreaks::Kept),
              QStringLiteral("first\nsecond\\x1b[2J\\r\n"));
    EXPECT_EQ(tk::Visible(text), QStringLiteral("first\\nsecond\\x1b[2J\\r\\n"));
}

// The window refuses these in a station's name; on a terminal they are never shown raw either.
TEST(Visible, EveryCharacterTheNameCheckRefusesIsEscaped) {
    // An empty table, so no refusal can come from a clash with a station already in it.
    const userfiles::StationTable none;
    // Counts the refusals, since the loop would also pass if NameFault accepted every name.
    int refused = 0;
    for (char32_t c = 0; c < 0x30000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue; // not a character of its own
        // The character stands between two letters, so a refusal cannot come from an empty name or
        // from what the name begins or ends with. From U+10000 on, fromUcs4 yields a surrogate
        // pair.
        const QString name = QStringLiteral("a") + QString::fromUcs4(&c, 1) + u'b';
        if (!userfiles::NameFault(name, none))
            continue;
        ++refused;
        // Asks only that the text changed; the table above checks the exact forms.
        EXPECT_NE(tk::Visible(name), name) << "U+" << std::hex << static_cast<unsigned>(c);
    }
    EXPECT_GT(refused, 0);
}

} // namespace
