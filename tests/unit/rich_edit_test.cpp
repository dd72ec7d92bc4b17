// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Error.h"
#include "RichEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks how the log's text grows against its capacity, with a new log on a shown window for each
// test. A line costs its own characters plus the newline put before it, and goes in whole or not
// at all. addLine reports a refusal by throwing tk::Error, while addLineOrCount counts the line
// and announces it through noticeChanged. Later tests empty the log by key press to see when lines
// are taken again, and try shortcuts and pasting at the limit.
class RichEditTest : public ::testing::Test {
protected:
    RichEditTest() {
        log.setGeometry(0, 0, 204, 136);
        window.show();
    }
    QWidget window;
    // Declared after window so that it is destroyed first and leaves its parent; in the other
    // order window would delete this member as its child.
    tk::RichEdit log{&window};
};

TEST_F(RichEditTest, AppendsAfterTheFirstEmptyLineAndPutsTheCaretAtTheEnd) {
    EXPECT_EQ(log.lines(), QStringList{""});
    log.addLine(QStringLiteral("first"));
    log.addLine(QStringLiteral("second"));
    EXPECT_EQ(log.lines(), (QStringList{"", "first", "second"}));
    EXPECT_EQ(log.textCursor().position(), log.length());
}

struct FitCase {
    int capacity;
    bool fits;
};

// WithParamInterface adds only the parameter, since RichEditTest already brings ::testing::Test;
// TestWithParam would bring it a second time.
class RichEditCapacity : public RichEditTest, public ::testing::WithParamInterface<FitCase> {};

// "" then "\n" and the ten characters of "0123456789": eleven characters in all.
TEST_P(RichEditCapacity, ALineThatDoesNotFitIsNotAddedAtAll) {
    log.setCapacity(GetParam().capacity);
    const QString line = QStringLiteral("0123456789");
    if (GetParam().fits) {
        log.addLine(line);
        EXPECT_EQ(log.length(), 11);
    } else {
        // Caught by hand because the message is checked as well as the type; FAIL returns from the
        // test if nothing is thrown.
        try {
            log.addLine(line);
            FAIL() << "the line should not fit";
        } catch (const tk::Error& e) {
            EXPECT_STREQ(e.what(), "RichEdit line insertion error");
        }
        EXPECT_EQ(log.lines(), QStringList{""});
    }
}

INSTANTIATE_TEST_SUITE_P(RichEdit, RichEditCapacity,
                         ::testing::Values(FitCase{11, true}, FitCase{10, false},
                                           FitCase{64 * 1024, true}));

TEST_F(RichEditTest, DefaultCapacityHoldsAbout3000DataLines) {
    const QString line = QStringLiteral("09:05:07   data  255");
    int added = 0;
    while (true) {
        try {
            log.addLine(line);
            ++added;
        } catch (const tk::Error&) {
            break;
        }
    }
    // Each line takes 20 characters and a newline, so 65536 / 21 gives 3120 lines; they fill
    // 65520, and the 16 left are too few for another.
    EXPECT_EQ(added, 65536 / (line.size() + 1));
    EXPECT_LE(log.length(), 65536);
}

TEST_F(RichEditTest, LinesThatDoNotFitAreCountedAndTheGapIsRecordedWhenRoomComesBack) {
    log.setGapLine([](int linesLeftOut) { return QStringLiteral("gap of %1").arg(linesLeftOut); });
    QStringList notices;
    QObject::connect(&log, &tk::RichEdit::noticeChanged,
                     [&notices](const QString& notice) { notices << notice; });
    log.setCapacity(30);
    // Each line needs 11 characters: two make 22, a third would make 33, over the 30 allowed, so
    // the last two are counted, with one notice each.
    for (int i = 0; i < 4; ++i)
        log.addLineOrCount(QStringLiteral("0123456789"));
    EXPECT_EQ(log.lines(), (QStringList{"", "0123456789", "0123456789"}));
    EXPECT_EQ(log.linesLeftOut(), 2);
    ASSERT_EQ(notices.size(), 2);
    EXPECT_TRUE(notices.last().startsWith("Log full: 2 data line"));

    log.selectAll();
    QTest::keyClick(&log, Qt::Key_Delete);
    EXPECT_EQ(log.linesLeftOut(), 2); // nothing recorded yet: the count stands
    log.setCapacity(100);
    // The gap line goes in ahead of the new one, 9 + 5 characters with their newlines; the count
    // then returns to 0 and an empty notice takes the old one down.
    log.addLineOrCount(QStringLiteral("next"));
    EXPECT_EQ(log.lines(), (QStringList{"", "gap of 2", "next"}));
    EXPECT_EQ(log.linesLeftOut(), 0);
    EXPECT_EQ(notices.last(), QString());
    // No widget of its own is laid over the text.
    EXPECT_TRUE(log.findChildren<QLabel*>().isEmpty());
}

TEST_F(RichEditTest, RecordingWaitsUntilTheGapLineFitsToo) {
    log.setGapLine([](int) { return QStringLiteral("gap"); });
    log.setCapacity(12);
    log.addLineOrCount(QStringLiteral("0123456789"));
    log.addLineOrCount(QStringLiteral("0123456789"));
    log.selectAll();
    QTest::keyClick(&log, Qt::Key_Delete);
    log.addLineOrCount(QStringLiteral("0123456789")); // fits alone, but not with the gap line
    EXPECT_EQ(log.lines(), QStringList{""});
    EXPECT_EQ(log.linesLeftOut(), 2);
}

TEST_F(RichEditTest, WithoutAGapLineRecordingResumesAtOnce) {
    log.setCapacity(12);
    log.addLineOrCount(QStringLiteral("0123456789"));
    log.addLineOrCount(QStringLiteral("0123456789"));
    log.selectAll();
    QTest::keyClick(&log, Qt::Key_Delete);
    // With no gap line set, only the 11 characters of the line itself have to fit in 12, and the
    // count drops to 0 without a trace in the text.
    log.addLineOrCount(QStringLiteral("0123456789"));
    EXPECT_EQ(log.lines(), (QStringList{"", "0123456789"}));
    EXPECT_EQ(log.linesLeftOut(), 0);
}

// Found by the model fuzzer: a shortcut's key event may carry its letter as text (as QTest
// sends Ctrl+A); with the log full it was taken for typing and swallowed.
TEST_F(RichEditTest, ShortcutsStillWorkInAFullLog) {
    log.setCapacity(20);
    // The newline and 19 letters fill the capacity of 20 exactly.
    log.addLine(QString(19, u'a'));
    QTest::keyClick(&log, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&log, Qt::Key_Delete);
    EXPECT_EQ(log.lines(), QStringList{""});
}

TEST_F(RichEditTest, PastingKeepsToTheCapacity) {
    log.setCapacity(100);
    log.addLine(QString(50, u'a'));
    QApplication::clipboard()->setText(QString(1'000'000, u'b'));
    log.paste();
    // Unlike addLine, pasting takes what there is room for: 51 characters are in already, so 49 of
    // the million are kept.
    EXPECT_EQ(log.length(), 100);
}

} // namespace
