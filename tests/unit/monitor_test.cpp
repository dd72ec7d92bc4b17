// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComboBox.h"
#include "Edit.h"
#include "ErrorReport.h"
#include "FakeSystemCalls.h"
#include "FieldErrorNotice.h"
#include "PanelFixture.h"
#include "PortAccess.h"
#include "RichEdit.h"
#include "SpeedButton.h"
#include "StatusLine.h"
#include "io.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The tests here follow one round: give the fake port a reading or edit the port box, move the
// fake clock by a tick, then look at the display (Edit1), the log (RichEdit1) and the port box
// (ComboBox1). Nothing is expected to change on screen from a new reading until a tick has run.
class Monitor : public PanelTest {
protected:
    // Runs before the test body, so the derived parameterised fixtures start with the panel shown
    // too.
    Monitor() { show(); }

    // One monitor tick with the port reading `value`.
    void tickReading(int value) {
        // The reading has to be in place before the clock moves, since the tick is what fetches
        // it.
        port.setReading(io::DataPort, value);
        advance(1ms);
    }
    // Drops the log's first line, which is there before any reading is logged; a log with no
    // further line gives an empty list.
    QStringList loggedLines() const { return form->RichEdit1->lines().mid(1); }
    // Searches the port box's children, so it gives null if no notice exists there. The callers
    // use the result unchecked.
    tk::FieldErrorNotice* portBoxNotice() const {
        return form->ComboBox1->findChild<tk::FieldErrorNotice*>();
    }
};

// A reading is compared with the one before it, not with every value seen: 127, 127, 255, 255, 127
// gives three lines, the return to 127 being a change again.
TEST_F(Monitor, ShowsTheBytesDecimalTextAndLogsEachChangeOnce) {
    form->CheckBox1->setChecked(true);
    tickReading(127);
    tickReading(127);
    tickReading(255);
    tickReading(255);
    tickReading(127);
    EXPECT_EQ(form->Edit1->text(), "127");
    EXPECT_EQ(loggedLines(), (QStringList{"09:05:07   data  127", "09:05:07   data  255",
                                          "09:05:07   data  127"}));
}

TEST_F(Monitor, ReadsThePortOncePerTick) {
    // Drops the reads made so far, so that the two operations expected below belong to the two
    // ticks alone.
    forgetTraffic();
    advance(1ms);
    advance(1ms);
    EXPECT_EQ(port.ops, (std::vector<PortOp>{ReadOp(888, 0), ReadOp(888, 0)}));
}

TEST_F(Monitor, LogsNothingUnlessAskedAndCheckingDoesNotLogTheCurrentValue) {
    tickReading(5);
    tickReading(6);
    EXPECT_TRUE(loggedLines().isEmpty());
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(form->CheckBox1->isChecked());
    // The reading is still the 6 shown before the box was checked. A line here would mean that
    // checking had made the current value count as new; only the step to 7 is a change.
    tickReading(6);
    EXPECT_TRUE(loggedLines().isEmpty());
    tickReading(7);
    EXPECT_EQ(loggedLines(), QStringList{"09:05:07   data  7"});
}

TEST_F(Monitor, TypedTextIsLoggedAndTheNextTickPutsThePortsValueBack) {
    form->CheckBox1->setChecked(true);
    tickReading(12);
    // With the 12 selected, the typed 9 replaces it; otherwise the text would become 129 or 912.
    form->Edit1->selectAll();
    QTest::keyClicks(form->Edit1, QStringLiteral("9"));
    // The port still reads 12, yet a third line is expected: the tick has to notice that the
    // displayed text differs, not merely that the reading moved.
    tickReading(12);
    EXPECT_EQ(form->Edit1->text(), "12");
    EXPECT_EQ(loggedLines(),
              (QStringList{"09:05:07   data  12", "09:05:07   data  9", "09:05:07   data  12"}));
}

class MonitorPortText : public Monitor, public ::testing::WithParamInterface<const char*> {};

TEST_P(MonitorPortText, AnyIntegerFormReadsThatPort) {
    form->ComboBox1->setText(QString::fromLatin1(GetParam()));
    forgetTraffic();
    advance(1ms);
    EXPECT_EQ(port.ops, std::vector<PortOp>{ReadOp(888, 0)});
}

// Hexadecimal 378 is 3 * 256 + 7 * 16 + 8 = 888. The last two values, 66424 and $10378, are both
// 65536 + 888, so they show that a number beyond the 16-bit port range wraps to its low 16 bits. A
// leading blank is accepted, whereas a trailing one is among the rejected texts below.
INSTANTIATE_TEST_SUITE_P(Monitor, MonitorPortText,
                         ::testing::Values("888", "$378", "x378", "0x378", "0X378", " 888", "66424",
                                           "$10378"));

// The first tick logs what the register holds before any press. The first click then makes it 58
// (0x3A) and the second takes 8 off, giving 50 (0x32). A tick is needed after each click, or the
// value in between would go unlogged.
TEST_F(Monitor, ChoosingTheControlRegisterShowsPowerAndMutePresses) {
    form->CheckBox1->setChecked(true);
    form->ComboBox1->setCurrentIndex(1);
    ASSERT_EQ(form->ComboBox1->text(), "890");
    advance(1ms);
    click(form->SpeedButton6);
    advance(1ms);
    click(form->SpeedButton5);
    advance(1ms);
    EXPECT_EQ(loggedLines(),
              (QStringList{"09:05:07   data  12", "09:05:07   data  58", "09:05:07   data  50"}));
}

class RejectedPortText : public Monitor, public ::testing::WithParamInterface<QString> {};

TEST_P(RejectedPortText, EndsTheTickBeforeAnyReadAndIsShownAtThePortBox) {
    form->CheckBox1->setChecked(true);
    // Leaves a known good state, 40 on the display and in the log, for the rejected text to be
    // measured against.
    tickReading(40);
    const QStringList before = form->RichEdit1->lines();
    const QString toolTip = form->ComboBox1->toolTip();
    form->ComboBox1->setText(GetParam());
    forgetTraffic();
    // Two readings that both differ from 40, so that a read slipping through on either tick would
    // show up in the display, the log and the port's operations.
    tickReading(41);
    tickReading(42);
    EXPECT_TRUE(port.ops.empty());
    EXPECT_EQ(form->Edit1->text(), "40");
    EXPECT_EQ(form->RichEdit1->lines(), before);
    EXPECT_TRUE(errors.messages.isEmpty()); // never a box per tick
    const QString message = QStringLiteral("'%1' is not a valid integer value").arg(GetParam());
    ASSERT_TRUE(portBoxNotice()->shown());
    EXPECT_EQ(portBoxNotice()->message(), message);
    // Compares only the first 100 characters, because one of the parameters is 500 characters long
    // and the tooltip need not carry such a message whole.
    EXPECT_TRUE(ShownByToolTip(form->ComboBox1->toolTip()).startsWith(message.left(100)));
    EXPECT_NE(form->StatusLine->text(), QStringLiteral("Port: simulated receiver"));

    // Correcting the text is not enough by itself: the next tick parses it again, hides the
    // notice, restores the tooltip and resumes reading.
    form->ComboBox1->setText(QStringLiteral("888"));
    tickReading(42);
    EXPECT_FALSE(portBoxNotice()->shown());
    EXPECT_EQ(form->ComboBox1->toolTip(), toolTip);
    EXPECT_EQ(form->Edit1->text(), "42");
}

// The cases are no text, a stray letter, a trailing blank, a prefix without digits, a sign before
// the hexadecimal prefix, a number too large for 32 bits, and a very long one.
INSTANTIATE_TEST_SUITE_P(Monitor, RejectedPortText,
                         ::testing::Values(QString(), QStringLiteral("88a"), QStringLiteral("888 "),
                                           QStringLiteral("0x"), QStringLiteral("-$1"),
                                           QStringLiteral("99999999999"), QString(500, u'7')));

TEST_F(Monitor, TheUserCanStillMendARejectedText) {
    form->ComboBox1->setText(QStringLiteral("88"));
    advance(1ms);
    form->ComboBox1->setFocus();
    // Puts the cursor at the end without selecting, so the typed 8 is appended to 88. The tick
    // before it must have left the text and its editing alone.
    form->ComboBox1->lineEdit()->end(false);
    QTest::keyClicks(form->ComboBox1->lineEdit(), QStringLiteral("8"));
    advance(1ms);
    EXPECT_EQ(form->ComboBox1->text(), "888");
}

// A rejected port text, mended key by key: the port box and the display get back exactly what
// they had, the names and descriptions a screen reader reads included.
TEST_F(Monitor, MendingARejectedTextPutsBackWhatTheFieldsHadBefore) {
    QLineEdit* portBox = form->ComboBox1->lineEdit();
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->ComboBox1);
    const QString description = box->text(QAccessible::Description);
    const QString name = box->text(QAccessible::Name);
    const QString toolTip = form->ComboBox1->toolTip();
    const QPalette boxColours = form->ComboBox1->palette();
    const QPalette displayColours = form->Edit1->palette();
    // An empty description would make the later comparison pass even if nothing had been restored.
    ASSERT_FALSE(description.isEmpty());
    QTest::mouseClick(portBox, Qt::LeftButton);
    // The click may have put the cursor anywhere in the text; End makes sure the letter goes last,
    // where Backspace can remove it.
    QTest::keyClick(portBox, Qt::Key_End);
    QTest::keyClick(portBox, Qt::Key_A);
    advance(1ms);
    ASSERT_TRUE(portBoxNotice()->shown());
    // Shows that the error really changed the description, which gives the equality after the
    // mending its meaning.
    ASSERT_NE(box->text(QAccessible::Description), description);
    QTest::keyClick(portBox, Qt::Key_Backspace);
    advance(1ms);
    ASSERT_FALSE(portBoxNotice()->shown());
    EXPECT_EQ(box->text(QAccessible::Description), description);
    EXPECT_EQ(box->text(QAccessible::Name), name);
    EXPECT_EQ(form->ComboBox1->accessibleDescription(), description);
    EXPECT_EQ(form->ComboBox1->toolTip(), toolTip);
    EXPECT_EQ(form->ComboBox1->palette(), boxColours);
    // Two palettes can compare equal in colour and still differ in which roles were set
    // explicitly. A role left marked as set would no longer follow the parent's or the
    // application's palette, so the mask is compared as well.
    EXPECT_EQ(form->ComboBox1->palette().resolveMask(), boxColours.resolveMask());
    EXPECT_EQ(form->Edit1->palette(), displayColours);
    EXPECT_EQ(form->Edit1->palette().resolveMask(), displayColours.resolveMask());
}

// Watching 889, the user types "abc" into the port box, then retunes: the display keeps the
// last byte read, greyed as no longer current, and the status line keeps its font.
TEST_F(Monitor, WhileThePortBoxIsInErrorTheDisplayIsShownStale) {
    // Gives the status line the text that must come back once the port box is mended.
    form->showPortWay(QStringLiteral("simulated receiver"), {});
    const int statusFontSize = form->StatusLine->fontInfo().pixelSize();
    const QColor current = form->Edit1->palette().color(QPalette::Text);
    QLineEdit* portBox = form->ComboBox1->lineEdit();
    portBox->selectAll();
    QTest::keyClicks(portBox, QStringLiteral("889"));
    advance(1ms);
    const QString shown = form->Edit1->text();
    portBox->selectAll();
    QTest::keyClicks(portBox, QStringLiteral("abc"));
    advance(1ms);
    // Both actions change what the receiver's port would read. The display must hold the old byte
    // even so, as the box still says abc.
    click(form->SpeedButton6);
    pickStation(0);
    advance(1ms);
    EXPECT_EQ(form->Edit1->text(), shown);
    EXPECT_NE(form->Edit1->palette().color(QPalette::Text), current);
    // The stale colour is the palette's own colour for disabled text, so it is checked against the
    // palette rather than a fixed value.
    EXPECT_EQ(form->Edit1->palette().color(QPalette::Text),
              form->Edit1->palette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(form->StatusLine->text(), "'abc' is not a valid integer value");
    EXPECT_EQ(form->StatusLine->fontInfo().pixelSize(), statusFontSize);

    portBox->selectAll();
    QTest::keyClicks(portBox, QStringLiteral("889"));
    advance(1ms);
    EXPECT_NE(form->Edit1->text(), shown); // tuned to a station: the carrier bit is up
    EXPECT_EQ(form->Edit1->palette().color(QPalette::Text), current);
    EXPECT_EQ(form->StatusLine->text(), "Port: simulated receiver");
    EXPECT_EQ(form->StatusLine->fontInfo().pixelSize(), statusFontSize);
}

TEST_F(Monitor, APortTheDeviceCannotReadIsShownAtThePortBoxToo) {
    FakeSystemCalls calls;
    // With ioperm refused and the device opening, the access falls to the parallel-port device,
    // which serves 888 to 890 only. Port 956 is thus a valid integer that fails at the read, and
    // takes the same route to the notice as a text that does not parse.
    calls.iopermResult = -EPERM;
    calls.openResult = FakeSystemCalls::DeviceFd;
    io::PortAccess access = io::OpenPortAccess(calls);
    // Declared after the access that owns the backend, so it is destroyed first and the backend is
    // not freed while in use.
    io::ScopedPortBackend useDevice(*access.backend);
    form->ComboBox1->setText(QStringLiteral("956"));
    advance(1ms);
    ASSERT_TRUE(portBoxNotice()->shown());
    EXPECT_TRUE(portBoxNotice()->message().startsWith("Port 956 cannot be read through"));
    EXPECT_TRUE(errors.messages.isEmpty());
}

} // namespace

namespace {

// The display stays decimal; what assistive technology and the tooltip say of it adds the byte
// in hex and binary and, for the port's registers, the pins, following the port box.
TEST_F(Monitor, TheDisplaysDescriptionGivesTheByteAsPinsOfTheRegisterRead) {
    // Asks afresh at each call, because the description changes with the ticks.
    const auto description = [this] {
        return QAccessible::queryAccessibleInterface(form->Edit1)->text(QAccessible::Description);
    };
    // 58 is 32 + 16 + 8 + 2, so bits 1, 3, 4 and 5 are set and D1, D3, D4 and D5 are the high
    // pins.
    tickReading(58);
    EXPECT_EQ(form->Edit1->text(), "58");
    EXPECT_EQ(description(),
              "The byte last read from the port named beside it\n0x3A = 0011 1010: pin 2 D0 low, "
              "pin 3 D1 high, pin 4 D2 low, pin 5 D3 high, pin 6 D4 high, pin 7 D5 high, pin 8 "
              "D6 low, pin 9 D7 low");
    // The tooltip then says how to open the port's trace.
    EXPECT_EQ(form->Edit1->toolTip(),
              description() + "\nCtrl+T or the context menu: the trace of the port over time");

    QWidget* box = form->ComboBox1->lineEdit();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("890"));
    // Puts the same byte, 0x3A, in the control register, where the pins read differently. Three of
    // these lines are inverted: bit 0 clear means nSTROBE high, and bits 1 and 3 set mean
    // nAUTOFEED and nSELECTIN low. nINIT is not inverted, so bit 2 clear means low. The bits above
    // these four name no pin.
    click(form->SpeedButton6);
    advance(1ms);
    EXPECT_TRUE(description().endsWith("0x3A = 0011 1010: pin 1 nSTROBE high, pin 14 nAUTOFEED "
                                       "low, pin 16 nINIT low, pin 17 nSELECTIN low"))
        << description().toStdString();

    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // $64 is port 100, outside the parallel port's registers, so the text must stop after the
    // binary digits.
    QTest::keyClicks(box, QStringLiteral("$64"));
    port.setReading(0x64, 0x1C);
    advance(1ms);
    EXPECT_TRUE(description().endsWith("\n0x1C = 0001 1100")) << description().toStdString();
}

} // namespace
