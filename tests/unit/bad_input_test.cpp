// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What the panel does with whatever a user types or pastes: a clear outcome each time, and no
// crash, hang or lost state.
#include "ComboBox.h"
#include "Edit.h"
#include "FieldErrorNotice.h"
#include "PanelFixture.h"
#include "RichEdit.h"
#include "SpinEdit.h"
#include "Timer.h"
#include "TrackBar.h"
#include "io.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Puts awkward text into the panel's fields and checks what comes of it, one case per test on a
// fresh window. A case is a pair of functions: the first enters the text, the second lets the
// manual clock tick and checks the display, the log, the timer or the port traffic. Both are
// lambdas without captures, kept as plain function pointers, so they reach the panel only through
// the fixture passed to them. The checks count from the state the fixture's constructor leaves
// behind.
class BadInput;

// The functions take the fixture, and the fixture takes the case as its parameter, hence the
// declaration of the class ahead of both. The name becomes part of the test's name, so it must be
// unique and hold only letters and digits.
struct BadInputCase {
    const char* name;
    void (*enter)(BadInput&);
    void (*expect)(BadInput&);
};

// PanelTest is already a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base. The using lines make protected members public,
// because the case lambdas are not members of the class.
class BadInput : public PanelTest, public ::testing::WithParamInterface<BadInputCase> {
public:
    using PanelTest::form;
    using PanelTest::port;

    BadInput() {
        show();
        form->CheckBox1->setChecked(true);
        advance(1ms); // the display shows 0, logged once
    }

    // Sets the port box's text as a program would: what the monitor makes of any text,
    // whatever way it came; typing itself is driven in monitor_test and the model walks.
    void setPortText(const QString& text) { form->ComboBox1->setText(text); }
    // Selecting everything first makes the paste replace the old text instead of adding to it. A
    // field that refuses the paste keeps what it had.
    void pasteInto(QWidget* field, const QString& text) {
        QApplication::clipboard()->setText(text);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    // A few of the monitor's ticks, one millisecond apart on the manual clock.
    void tick(int count = 3) {
        // Each millisecond is an advance of its own: a single jump of 3 ms would fire a late timer
        // once, not three times.
        for (int i = 0; i < count; ++i)
            advance(1ms);
    }
    // The notice is looked up among the box's children and has to exist there even while it is
    // hidden.
    bool portTextRejected() const {
        return form->ComboBox1->findChild<tk::FieldErrorNotice*>()->shown();
    }
    bool readAnything() const {
        return std::any_of(port.ops.begin(), port.ops.end(),
                           [](const PortOp& op) { return op.kind == PortOp::Read; });
    }
    // Several ticks show that the rejection lasts: no port is read in the meantime, the display
    // keeps its 0, and the matter stays in the field's own notice without an error report.
    void expectPortTextRejected() {
        forgetTraffic();
        tick();
        EXPECT_TRUE(portTextRejected());
        EXPECT_FALSE(readAnything());
        EXPECT_EQ(form->Edit1->text(), "0");
        EXPECT_TRUE(errors.messages.isEmpty());
    }
    // The text shown is also the value read, so one argument checks both. The cases -1 and
    // $FFFFFFFF both arrive at port 65535, the low sixteen bits of all ones.
    void expectReads(int portNumber, const QString& shown) {
        forgetTraffic();
        tick(1);
        EXPECT_FALSE(portTextRejected());
        // The whole list is compared, so one tick must cause exactly one read and no write.
        EXPECT_EQ(port.ops, std::vector<PortOp>{ReadOp(portNumber, shown.toInt())});
        EXPECT_EQ(form->Edit1->text(), shown);
    }
    // The interval is in milliseconds and needs 64 bits: 999'999 minutes are 59'999'940'000 ms.
    void expectSleepMinutes(std::int64_t minutes) {
        EXPECT_EQ(form->Timer2->interval(), minutes * 60'000);
    }
};

TEST_P(BadInput, HasAClearOutcome) {
    GetParam().enter(*this);
    GetParam().expect(*this);
}

// That is 1'048'576 characters, all digits, so that a field which takes only numbers is tested by
// length and not by a stray letter.
const QString OneMegabyte(1 << 20, u'7');

// The port cases meet at the 32-bit limit: $FFFFFFFF still fits and is read as a port, while
// 4294967296, one more, is rejected.
INSTANTIATE_TEST_SUITE_P(
    Panel, BadInput,
    ::testing::Values(
        BadInputCase{"PortEmpty", [](BadInput& t) { t.setPortText(QString()); },
                     [](BadInput& t) { t.expectPortTextRejected(); }},
        BadInputCase{"PortBlanks", [](BadInput& t) { t.setPortText(QStringLiteral("   ")); },
                     [](BadInput& t) { t.expectPortTextRejected(); }},
        BadInputCase{"PortMegabytePasted",
                     [](BadInput& t) { t.pasteInto(t.form->ComboBox1, OneMegabyte); },
                     [](BadInput& t) {
                         t.expectPortTextRejected();
                         // The tooltip must not carry the whole megabyte; its length is counted as
                         // displayed, without markup.
                         EXPECT_LE(ShownByToolTip(t.form->ComboBox1->toolTip()).size(), 201);
                     }},
        BadInputCase{"PortFullWidthDigits",
                     [](BadInput& t) { t.setPortText(QString::fromUtf8("８８８")); },
                     [](BadInput& t) { t.expectPortTextRejected(); }},
        BadInputCase{"PortArabicIndicDigits",
                     [](BadInput& t) { t.setPortText(QString::fromUtf8("٨٨٨")); },
                     [](BadInput& t) { t.expectPortTextRejected(); }},
        BadInputCase{"PortNul",
                     [](BadInput& t) { t.setPortText(QStringView(u"88\u00008", 4).toString()); },
                     [](BadInput& t) { t.expectPortTextRejected(); }},
        BadInputCase{"PortControlCharacter",
                     [](BadInput& t) { t.setPortText(QStringLiteral("\t888")); },
                     [](BadInput& t) { t.expectPortTextRejected(); }},
        BadInputCase{"PortOverflow",
                     [](BadInput& t) { t.setPortText(QStringLiteral("4294967296")); },
                     [](BadInput& t) { t.expectPortTextRejected(); }},
        BadInputCase{"PortHexWithoutDigits",
                     [](BadInput& t) { t.setPortText(QStringLiteral("0x")); },
                     [](BadInput& t) { t.expectPortTextRejected(); }},
        BadInputCase{"PortNegative", [](BadInput& t) { t.setPortText(QStringLiteral("-1")); },
                     [](BadInput& t) { t.expectReads(65535, QStringLiteral("255")); }},
        BadInputCase{"PortAllOnes", [](BadInput& t) { t.setPortText(QStringLiteral("$FFFFFFFF")); },
                     [](BadInput& t) { t.expectReads(65535, QStringLiteral("255")); }},
        BadInputCase{"DisplayTypedInto",
                     [](BadInput& t) {
                         // With the 0 selected, the first letter replaces it, so the display goes
                         // through a, ab and abc.
                         t.form->Edit1->selectAll();
                         QTest::keyClicks(t.form->Edit1, QStringLiteral("abc"));
                     },
                     [](BadInput& t) {
                         // One tick is enough for the monitor to put its own value back over the
                         // typed text.
                         t.tick(1);
                         EXPECT_EQ(t.form->Edit1->text(), "0");
                         // The first two lines were there before the typing. Each keystroke then
                         // logs a line, and so does the return to 0, which makes four.
                         EXPECT_EQ(t.form->RichEdit1->lines().mid(2),
                                   (QStringList{"09:05:07   data  a", "09:05:07   data  ab",
                                                "09:05:07   data  abc", "09:05:07   data  0"}));
                     }},
        BadInputCase{"SpinEmpty", [](BadInput& t) { t.form->SpinEdit1->setText(QString()); },
                     [](BadInput& t) { t.expectSleepMinutes(1); }},
        BadInputCase{"SpinMinus",
                     [](BadInput& t) { t.form->SpinEdit1->setText(QStringLiteral("-")); },
                     [](BadInput& t) { t.expectSleepMinutes(1); }},
        BadInputCase{"SpinPlus",
                     [](BadInput& t) { t.form->SpinEdit1->setText(QStringLiteral("+")); },
                     [](BadInput& t) { t.expectSleepMinutes(1); }},
        BadInputCase{"SpinDecimalSeparator",
                     [](BadInput& t) { t.form->SpinEdit1->setText(QStringLiteral("2.5")); },
                     [](BadInput& t) { t.expectSleepMinutes(1); }},
        BadInputCase{"SpinTenDigitsInRange",
                     [](BadInput& t) { t.form->SpinEdit1->setText(QStringLiteral("1234567890")); },
                     [](BadInput& t) { t.expectSleepMinutes(999'999); }},
        BadInputCase{"SpinTenDigitsOverflow",
                     [](BadInput& t) { t.form->SpinEdit1->setText(QStringLiteral("9999999999")); },
                     [](BadInput& t) { t.expectSleepMinutes(999'999); }},
        BadInputCase{"SpinMegabytePasted",
                     [](BadInput& t) { t.pasteInto(t.form->SpinEdit1, OneMegabyte); },
                     [](BadInput& t) {
                         EXPECT_LE(t.form->SpinEdit1->text().size(), 32767);
                         t.expectSleepMinutes(999'999); // digits far beyond the range
                     }},
        BadInputCase{"SpinLettersPasted",
                     [](BadInput& t) { t.pasteInto(t.form->SpinEdit1, QStringLiteral("abc")); },
                     [](BadInput& t) {
                         // The paste is refused as a whole, so the earlier 10 survives although it
                         // was selected.
                         EXPECT_EQ(t.form->SpinEdit1->text(), "10");
                         t.expectSleepMinutes(10);
                     }},
        BadInputCase{"StationTypedInto",
                     [](BadInput& t) {
                         t.form->ComboBox2->lineEdit()->selectAll();
                         // Cyrillic letters go in by TypeText, which sends characters and not key
                         // codes.
                         TypeText(t.form->ComboBox2->lineEdit(), QStringLiteral("Европа+"));
                         QTest::keyClick(t.form->ComboBox2, Qt::Key_Return);
                     },
                     [](BadInput& t) {
                         // A typed name tunes nothing: the slider stays at 0 and the log keeps the
                         // two lines it started with.
                         EXPECT_EQ(t.form->TrackBar1->position(), 0);
                         EXPECT_EQ(t.form->RichEdit1->lines().size(), 2);
                     }},
        BadInputCase{"LogCleared",
                     [](BadInput& t) {
                         t.form->RichEdit1->selectAll();
                         QTest::keyClick(t.form->RichEdit1, Qt::Key_Delete);
                     },
                     [](BadInput& t) {
                         // The reading has to differ from the 0 on display, or the tick would have
                         // no change to log.
                         t.port.setReading(io::DataPort, 9);
                         t.tick(1);
                         // A cleared log still counts as one empty line, and the new entry goes
                         // after it.
                         const QStringList logged{"", "09:05:07   data  9"};
                         EXPECT_EQ(t.form->RichEdit1->lines(), logged);
                     }},
        BadInputCase{"LogMegabytePasted",
                     [](BadInput& t) { t.pasteInto(t.form->RichEdit1, OneMegabyte); },
                     [](BadInput& t) {
                         // The paste fills the log exactly to its capacity, which leaves no room
                         // for the next entry.
                         EXPECT_EQ(t.form->RichEdit1->length(), t.form->RichEdit1->capacity());
                         t.port.setReading(io::DataPort, 9);
                         t.tick(1);
                         // The entry for 9 is therefore counted as left out, and the notice tells
                         // the user so.
                         EXPECT_EQ(t.form->RichEdit1->linesLeftOut(), 1);
                         EXPECT_TRUE(t.form->RichEdit1->noticeShown());
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
