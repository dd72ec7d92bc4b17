// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComboBox.h"
#include "PanelFixture.h"
#include "RichEdit.h"
#include "StatusLine.h"
#include "TrackBar.h"
#include "TurnWheel.h"
#include "io.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Presets = PanelTest;

// One entry of the station list: its index, the UTF-8 name that the log line must end with, and
// the code that becomes both the track bar's position and the byte sent to the data port.
struct StationCase {
    int index;
    const char* name;
    int code;
};

class Station : public PanelTest, public ::testing::WithParamInterface<StationCase> {};

TEST_P(Station, APickLogsTheStationThenTunesToItsCode) {
    pickStation(GetParam().index);
    EXPECT_EQ(form->RichEdit1->lines().last(),
              QStringLiteral("09:05:07   радио  ") + QString::fromUtf8(GetParam().name));
    EXPECT_EQ(form->TrackBar1->position(), GetParam().code);
    // The whole list of writes is compared, so a second write or one to another port fails as
    // well.
    EXPECT_EQ(port.writes(), std::vector<PortOp>{Wrote(io::DataPort, GetParam().code)});
}

INSTANTIATE_TEST_SUITE_P(Presets, Station,
                         ::testing::Values(StationCase{0, "Хит FM", 10},
                                           StationCase{1, "Мелодия", 23},
                                           StationCase{2, "Классик", 58},
                                           StationCase{3, "Русское", 94},
                                           StationCase{4, "Европа+", 204}));

// The track bar's code for index 2 is 58, and 255 - 58 = 197 goes out. As this is the only write
// expected, ticking the box must send nothing by itself.
TEST_F(Presets, WithInversionTheComplementIsSent) {
    form->CheckBox2->setChecked(true);
    pickStation(2);
    EXPECT_EQ(port.writes(), std::vector<PortOp>{Wrote(io::DataPort, 197)});
}

TEST_F(Presets, StationLinesAreLoggedWhateverTheLoggingSwitchSays) {
    ASSERT_FALSE(form->CheckBox1->isChecked());
    pickStation(0);
    form->CheckBox1->setChecked(true);
    pickStation(1);
    // The log starts with one empty line, which is why the expected lists here begin with "" and
    // the line counts are one above the number of entries.
    EXPECT_EQ(form->RichEdit1->lines(),
              (QStringList{"", "09:05:07   радио  Хит FM", "09:05:07   радио  Мелодия"}));
}

TEST_F(Presets, PickingTheStationAlreadySetLogsButSendsNothing) {
    pickStation(2);
    // Drops the first pick's write, so that the check below sees the second pick alone. The bar
    // already stands at 58 by then.
    forgetTraffic();
    pickStation(2);
    EXPECT_EQ(form->RichEdit1->lines().size(), 3);
    EXPECT_TRUE(port.writes().empty());
}

TEST_F(Presets, AKeyboardPickCountsAndTypingANameTunesNothing) {
    show();
    form->ComboBox2->setFocus();
    QTest::keyClick(form->ComboBox2, Qt::Key_Down);
    EXPECT_EQ(form->TrackBar1->position(), 10);
    EXPECT_EQ(form->RichEdit1->lines().last(), "09:05:07   радио  Хит FM");

    form->ComboBox2->lineEdit()->selectAll();
    TypeText(form->ComboBox2->lineEdit(), QStringLiteral("Классик"));
    QTest::keyClick(form->ComboBox2, Qt::Key_Return);
    // Leaving the box is the last moment at which the typed name could be taken as a pick. Its
    // code is 58, so a bar still at 10 shows that it was not.
    form->TrackBar1->setFocus();
    EXPECT_EQ(form->TrackBar1->position(), 10);
    EXPECT_EQ(form->RichEdit1->lines().size(), 2);
}

TEST_F(Presets, AStationLineThatDoesNotFitEndsThePickBeforeItTunes) {
    // The station line takes 25 characters and only 10 are free. Logging comes before tuning, so
    // the failed insertion must leave the bar and the port untouched.
    form->RichEdit1->setCapacity(form->RichEdit1->length() + 10);
    pickStation(4);
    EXPECT_EQ(errors.messages, QStringList{"RichEdit line insertion error"});
    EXPECT_EQ(form->RichEdit1->lines(), QStringList{""});
    EXPECT_EQ(form->TrackBar1->position(), 0);
    EXPECT_TRUE(port.writes().empty());
}

// A log with logging on and room for exactly five data lines. The tests fill it with
// changingTicks(8), which loses three lines, and then look at what is reported and how recording
// resumes.
class FullLog : public PanelTest {
protected:
    FullLog() {
        show();
        form->CheckBox1->setChecked(true);
        const QString line = QStringLiteral("09:05:07   data  100");
        // Each line costs its 20 characters and a line break, so the capacity is 5 * 21 = 105. The
        // empty first line takes no characters of its own.
        form->RichEdit1->setCapacity(5 * (line.size() + 1));
    }
    // Ticks with a port that changes every time.
    void changingTicks(int count) {
        for (int i = 0; i < count; ++i) {
            // Values stay within 100 to 199, so every data line has the same length and the
            // capacity sum holds.
            port.setReading(io::DataPort, 100 + (next++ % 100));
            advance(1ms);
        }
    }
    // Runs on between calls: after eight ticks ended at 107, the next one reads 108 and still
    // counts as a change.
    int next = 0;
};

TEST_F(FullLog, DataLinesThatDoNotFitAreCountedOnTheStatusLineWithoutABox) {
    form->showPortWay(QStringLiteral("simulated receiver"), {});
    changingTicks(8);
    // The empty first line and five data lines; the other three of the eight ticks are counted as
    // left out.
    EXPECT_EQ(form->RichEdit1->lines().size(), 6);
    EXPECT_EQ(form->RichEdit1->linesLeftOut(), 3);
    EXPECT_TRUE(form->StatusLine->text().startsWith("Log full: 3 data line"));
    EXPECT_TRUE(errors.messages.isEmpty());
    for (const QString& line : form->RichEdit1->lines().mid(1))
        EXPECT_EQ(line.size(), 20) << line.toStdString(); // never half a line
}

TEST_F(FullLog, RecordingResumesWithALineThatTellsHowManyWereLost) {
    form->showPortWay(QStringLiteral("simulated receiver"), {});
    changingTicks(8);
    form->RichEdit1->setFocus();
    form->RichEdit1->selectAll();
    QTest::keyClick(form->RichEdit1, Qt::Key_Delete);
    // Lets the log's deferred reaction to the deletion run; the status line is checked only after
    // it.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->StatusLine->text(), "Port: simulated receiver");
    changingTicks(1);
    EXPECT_EQ(form->RichEdit1->lines(),
              (QStringList{"", "09:05:07   3 data line(s) not recorded while the log was full",
                           "09:05:07   data  108"}));
    EXPECT_EQ(form->RichEdit1->linesLeftOut(), 0);
    EXPECT_EQ(form->StatusLine->text(), "Port: simulated receiver");
}

// With logging off no data line comes to end the gap: the alert ends as soon as the user's
// deletion leaves room for the line that tells of it (62 characters), and not before.
struct RoomCase {
    int linesSelected; // from the log's start, with Shift+Down; -1: all of it, with Ctrl+A
    bool resumes;
};

class RoomMade : public FullLog, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RoomMade, WithLoggingOffTheAlertEndsOnceTheGapLineFits) {
    form->showPortWay(QStringLiteral("simulated receiver"), {});
    changingTicks(8);
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    ASSERT_FALSE(form->CheckBox1->isChecked());
    QTest::mouseClick(form->RichEdit1->viewport(), Qt::LeftButton);
    // Puts the cursor at the start, so that each Shift+Down below selects from the log's first
    // line.
    QTest::keyClick(form->RichEdit1, Qt::Key_Home, Qt::ControlModifier);
    if (GetParam().linesSelected < 0)
        QTest::keyClick(form->RichEdit1, Qt::Key_A, Qt::ControlModifier);
    for (int line = 0; line < GetParam().linesSelected; ++line)
        QTest::keyClick(form->RichEdit1, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(form->RichEdit1, Qt::Key_Delete);
    // Taken before events are processed: the gap line is added only from the event loop, so it
    // must be missing here and appear after the next call.
    const QStringList kept = form->RichEdit1->lines();
    QCoreApplication::processEvents();
    if (GetParam().resumes) {
        EXPECT_EQ(form->StatusLine->text(), "Port: simulated receiver");
        EXPECT_EQ(form->RichEdit1->lines(),
                  kept +
                      QStringList{"09:05:07   3 data line(s) not recorded while the log was full"});
    } else {
        EXPECT_TRUE(form->StatusLine->text().startsWith("Log full: 3 data line"));
        EXPECT_EQ(form->RichEdit1->lines(), kept);
    }
    // With logging off these changes are neither recorded nor counted, so the count stays at 3 or
    // at the 0 that the gap line left.
    changingTicks(5);
    EXPECT_EQ(form->RichEdit1->linesLeftOut(), GetParam().resumes ? 0 : 3);
}

// Three lines free 1 + 2 * 21 = 43 characters, fewer than the 62 needed; four free 1 + 3 * 21 =
// 64, which is enough. With -1 the whole log goes.
INSTANTIATE_TEST_SUITE_P(FullLog, RoomMade,
                         ::testing::Values(RoomCase{3, false}, RoomCase{4, true},
                                           RoomCase{-1, true}));

// Unlike a data line, which is only counted, a station line that does not fit raises the error
// message and stops the pick.
TEST_F(FullLog, AStationPickWithAFullLogIsReportedAndDoesNotTune) {
    changingTicks(8);
    pickStation(1);
    EXPECT_EQ(errors.messages, QStringList{"RichEdit line insertion error"});
    EXPECT_EQ(form->TrackBar1->position(), 0);
}

// The wheel over a list acts only while the list has the focus: passing over it while
// scrolling the window picks nothing and takes no focus.
using WindowList = tk::ComboBox* TForm1::*;

// The list is named by a pointer to member because the cases are built before a test has its form;
// the test applies it to its own form.
struct WheelCase {
    const char* name;
    WindowList box;
    bool focused;
    const char* text;      // the box's text afterwards
    std::vector<int> data; // bytes written to the data port
};

class WheelOverList : public PanelTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelOverList, PicksOnlyWithTheFocus) {
    show();
    form->activateWindow();
    // Focus is only reported for the active window, so the test cannot go on before the window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    tk::ComboBox* box = form.get()->*GetParam().box;
    QWidget* focusBefore = form->RichEdit1;
    if (GetParam().focused) {
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        // The click lands on the line edit, but the focus widget expected afterwards is the combo
        // box itself.
        focusBefore = box;
    } else {
        form->RichEdit1->setFocus();
    }
    const QStringList log = form->RichEdit1->lines();
    // One step down moves to the next entry: from no station to the first, or from 888 to 890.
    TurnWheel(box->lineEdit(), box->lineEdit()->rect().center(), -1);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->text(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(valuesWrittenTo(io::DataPort), GetParam().data);
    EXPECT_EQ(QApplication::focusWidget(), focusBefore);
    // Only a station pick writes to the log; a new port entry changes the box's text and leaves
    // the log as it was.
    if (GetParam().focused && box == form->ComboBox2)
        EXPECT_EQ(form->RichEdit1->lines(), log + QStringList{"09:05:07   радио  Хит FM"});
    else
        EXPECT_EQ(form->RichEdit1->lines(), log);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, WheelOverList,
    ::testing::Values(
        WheelCase{"StationListWithoutFocus", &TForm1::ComboBox2, false, " Радиостанц.", {}},
        WheelCase{"PortBoxWithoutFocus", &TForm1::ComboBox1, false, "888", {}},
        WheelCase{"FocusedStationListPicksTheNext", &TForm1::ComboBox2, true, "Хит FM", {10}},
        WheelCase{"FocusedPortBoxShowsTheNext", &TForm1::ComboBox1, true, "890", {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
