// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The trace window, opened and used as a user would: by its key and the two context menus, its
// lanes named as the display's tooltip names the pins and read by a screen reader, paused,
// scrolled, zoomed and measured by keyboard and mouse, and saved; opening it changes nothing
// of the panel.
#include "ComboBox.h"
#include "Edit.h"
#include "LaneColumns.h"
#include "PanelFixture.h"
#include "QtPrinters.h"
#include "RichEdit.h"
#include "SentCanvas.h"
#include "SentColumns.h"
#include "SpeedButton.h"
#include "TimeScale.h"
#include "TraceCanvas.h"
#include "TraceWindow.h"
#include "io.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;

class TraceWindowTest : public PanelTest {
protected:
    TraceWindowTest() { show(); }

    // The monitor's ticks, one a millisecond, and the window's frames among them.
    void run(std::chrono::milliseconds span) {
        timers.advanceStepwise(span);
        QCoreApplication::processEvents();
    }

    // The data register reads 5 from 0 ms and 6 from 3 ms, and the monitor runs on to 5 ms.
    void readFiveThenSix() {
        port.setReading(io::DataPort, 5);
        run(3ms);
        port.setReading(io::DataPort, 6);
        run(2ms);
    }

    traceview::TraceWindow* openByKey() {
        form->Edit1->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        return form->traceWindow();
    }

    // The field's context menu as the user opens it; the menu shown, or null.
    QMenu* contextMenuOf(QLineEdit* field) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                field->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(field, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    static QString level(QLabel* lane) {
        return QAccessible::queryAccessibleInterface(lane)->text(QAccessible::Description);
    }
    static QString name(QLabel* lane) {
        return QAccessible::queryAccessibleInterface(lane)->text(QAccessible::Name);
    }

    void typePort(const QString& text) {
        form->ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(form->ComboBox1->lineEdit(), text);
    }

    void focusCanvas(traceview::TraceWindow* window) {
        window->canvas()->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), window->canvas());
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

TEST_F(TraceWindowTest, CtrlTAnywhereInThePanelOpensItAsAWindowOfItsOwn) {
    ASSERT_EQ(form->traceWindow(), nullptr);
    traceview::TraceWindow* window = openByKey();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    window->hide();
    form->ComboBox1->lineEdit()->setFocus();
    press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form->traceWindow(), window); // the same window, its recording kept
    EXPECT_EQ(form->ComboBox1->text(), "888");
}

TEST_F(TraceWindowTest, TheDisplaysAndThePortBoxsMenusOpenItBelowTheirOwnEntries) {
    for (QLineEdit* field : {static_cast<QLineEdit*>(form->Edit1), form->ComboBox1->lineEdit()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        QStringList own;
        const std::unique_ptr<QMenu> standard(field->createStandardContextMenu());
        for (QAction* action : standard->actions())
            own << action->text();
        QMenu* menu = contextMenuOf(field);
        ASSERT_NE(menu, nullptr);
        QStringList shown;
        for (QAction* action : menu->actions())
            shown << action->text();
        ASSERT_EQ(shown.size(), own.size() + 2);
        EXPECT_EQ(shown.mid(0, own.size()), own);
        QAction* trace = menu->actions().last();
        EXPECT_EQ(trace->text(), "Trace of the port");
        EXPECT_EQ(trace->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        trace->trigger();
        menu->close();
        QCoreApplication::processEvents();
        ASSERT_NE(form->traceWindow(), nullptr);
        EXPECT_TRUE(form->traceWindow()->isVisible());
        form->traceWindow()->hide();
    }
}

TEST_F(TraceWindowTest, TheDisplaysAndThePortBoxsTooltipsSayHowToOpenIt) {
    EXPECT_THAT(form->Edit1->toolTip().toStdString(), HasSubstr("Ctrl+T or the context menu"));
    EXPECT_THAT(form->ComboBox1->toolTip().toStdString(), HasSubstr("Ctrl+T or the context menu"));
}

// The panel's port traffic, display, log and size are the same with the window open.
TEST_F(TraceWindowTest, OpeningItChangesNothingOfThePanel) {
    const auto session = [this](bool open) {
        form = std::make_unique<TForm1>();
        show();
        form->CheckBox1->setChecked(true);
        if (open)
            openByKey();
        forgetTraffic();
        for (int value : {3, 3, 9, 200, 9}) {
            port.setReading(io::DataPort, value);
            run(10ms);
        }
        return std::tuple(port.ops, form->Edit1->text(), form->RichEdit1->lines(), form->size(),
                          form->Edit1->toolTip());
    };
    const auto closed = session(false);
    const auto open = session(true);
    ASSERT_NE(form->traceWindow(), nullptr);
    EXPECT_EQ(open, closed);
}

struct LaneCase {
    const char* name;
    int port;
    int value;
    std::vector<std::pair<QString, QString>> lanes; // name and level, bit 0 first
};

void PrintTo(const LaneCase& c, std::ostream* out) {
    *out << c.name;
}

class Lanes : public TraceWindowTest, public ::testing::WithParamInterface<LaneCase> {};

// Each lane reads as the display's tooltip names its pin, its level the pin's (inversions
// undone), to a screen reader, following the port box.
TEST_P(Lanes, AreNamedAsTheDisplaysTooltipAndReadTheirLevel) {
    const LaneCase& c = GetParam();
    traceview::TraceWindow* window = openByKey();
    typePort(QString::number(c.port));
    port.setReading(c.port, c.value);
    run(40ms);
    for (int bit = 0; bit < 8; ++bit) {
        SCOPED_TRACE(bit);
        EXPECT_EQ(name(window->lane(bit)), c.lanes[static_cast<std::size_t>(bit)].first);
        EXPECT_EQ(window->lane(bit)->text(), c.lanes[static_cast<std::size_t>(bit)].first);
        EXPECT_EQ(level(window->lane(bit)), c.lanes[static_cast<std::size_t>(bit)].second);
    }
}

INSTANTIATE_TEST_SUITE_P(TraceWindow, Lanes,
                         ::testing::Values(LaneCase{"data",
                                                    888,
                                                    0x3A,
                                                    {{"pin 2 D0", "low"},
                                                     {"pin 3 D1", "high"},
                                                     {"pin 4 D2", "low"},
                                                     {"pin 5 D3", "high"},
                                                     {"pin 6 D4", "high"},
                                                     {"pin 7 D5", "high"},
                                                     {"pin 8 D6", "low"},
                                                     {"pin 9 D7", "low"}}},
                                           LaneCase{"status",
                                                    889,
                                                    0x00, // BUSY is inverted: a 0 is a high pin
                                                    {{"bit 0", "low"},
                                                     {"bit 1", "low"},
                                                     {"bit 2", "low"},
                                                     {"pin 15 nERROR", "low"},
                                                     {"pin 13 SELECT", "low"},
                                                     {"pin 12 PAPER-OUT", "low"},
                                                     {"pin 10 nACK", "low"},
                                                     {"pin 11 BUSY", "high"}}},
                                           LaneCase{"control",
                                                    890,
                                                    0x05,
                                                    {{"pin 1 nSTROBE", "low"},
                                                     {"pin 14 nAUTOFEED", "high"},
                                                     {"pin 16 nINIT", "high"},
                                                     {"pin 17 nSELECTIN", "high"},
                                                     {"bit 4", "low"},
                                                     {"bit 5", "low"},
                                                     {"bit 6", "low"},
                                                     {"bit 7", "low"}}},
                                           LaneCase{"other",
                                                    632,
                                                    0x81,
                                                    {{"bit 0", "high"},
                                                     {"bit 1", "low"},
                                                     {"bit 2", "low"},
                                                     {"bit 3", "low"},
                                                     {"bit 4", "low"},
                                                     {"bit 5", "low"},
                                                     {"bit 6", "low"},
                                                     {"bit 7", "high"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the panel sent, beside what the monitor read: the tuning byte and the power line, on
// lanes of their own, named by their register and read by a screen reader, drawn, and each
// name beside its own lane at the size the window opens at and as small as it lets; a window
// opened after the bytes were sent starts with them.
struct SentLanesCase {
    const char* name;
    bool openFirst;
    QSize size; // none: as the window opens
};

void PrintTo(const SentLanesCase& c, std::ostream* out) {
    *out << c.name;
}

class SentLanes : public TraceWindowTest, public ::testing::WithParamInterface<SentLanesCase> {};

TEST_P(SentLanes, ShowThePinsLevelsThePanelLastWroteBesideTheirNames) {
    const SentLanesCase& c = GetParam();
    traceview::TraceWindow* window = c.openFirst ? openByKey() : nullptr;
    run(5ms);
    if (window) {
        for (QLabel* lane : window->sentLanes())
            EXPECT_EQ(level(lane), "unknown") << name(lane).toStdString();
    }
    pickStation(0); // Хит FM: 10, 0000 1010
    click(form->SpeedButton6);
    if (!window)
        window = openByKey();
    if (!c.size.isEmpty())
        window->resize(c.size);
    run(40ms);
    const std::vector<std::pair<QString, QString>> expected{
        {"sent to 888, pin 2 D0", "low"},       {"sent to 888, pin 3 D1", "high"},
        {"sent to 888, pin 4 D2", "low"},       {"sent to 888, pin 5 D3", "high"},
        {"sent to 888, pin 6 D4", "low"},       {"sent to 888, pin 7 D5", "low"},
        {"sent to 888, pin 8 D6", "low"},       {"sent to 888, pin 9 D7", "low"},
        {"sent to 890, pin 1 nSTROBE", "high"}, {"sent to 890, pin 14 nAUTOFEED", "low"},
        {"sent to 890, pin 16 nINIT", "low"},   {"sent to 890, pin 17 nSELECTIN", "low"}};
    ASSERT_EQ(window->sentLanes().size(), expected.size());
    traceview::SentCanvas* canvas = window->sentCanvas();
    const QImage drawn = canvas->grab().toImage();
    const int x = drawn.width() - 2;
    const auto sentColour = [&](int y) { return drawn.pixelColor(x, y) == QColor(150, 70, 0); };
    const int laneHeight = canvas->laneHeight();
    const int inset = std::min(4, laneHeight / 4);
    std::size_t lane = 0;
    for (std::size_t group = 0; group < traceview::SentCanvas::Groups().size(); ++group)
        for (std::size_t i = 0; i < traceview::SentCanvas::Groups()[group].bits.size();
             ++i, ++lane) {
            QLabel* label = window->sentLanes()[lane];
            SCOPED_TRACE(expected[lane].first.toStdString());
            EXPECT_EQ(name(label), expected[lane].first);
            EXPECT_EQ(level(label), expected[lane].second);
            EXPECT_TRUE(expected[lane].first.endsWith(label->text()));
            const int top = canvas->laneTop(group, i);
            EXPECT_EQ(label->mapTo(window, QPoint(0, 0)).y(),
                      canvas->mapTo(window, QPoint(0, top)).y());
            EXPECT_EQ(label->height(), laneHeight);
            const bool high = expected[lane].second == "high";
            EXPECT_EQ(sentColour(top + inset), high);
            EXPECT_EQ(sentColour(top + laneHeight - inset), !high);
        }
    // The monitor went on reading the data register alone.
    EXPECT_EQ(window->lane(0)->text(), "pin 2 D0");
}

INSTANTIATE_TEST_SUITE_P(TraceWindow, SentLanes,
                         ::testing::Values(SentLanesCase{"OpenBeforeTheBytes", true, {}},
                                           SentLanesCase{"OpenedAfterThem", false, {}},
                                           SentLanesCase{"AsSmallAsItLets", true, QSize(500, 280)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TraceWindowTest, TheCurrentByteFollowsThePort) {
    traceview::TraceWindow* window = openByKey();
    port.setReading(io::DataPort, 0x3A);
    run(40ms);
    const auto* byte = window->findChild<QLabel*>(QStringLiteral("TraceByte"));
    ASSERT_NE(byte, nullptr);
    EXPECT_EQ(byte->text(), "Port 888: 58 (0x3a)");
}

// After 888 and then 890 the lanes are 890's: the stretch read from 888 is drawn as another
// port's, never as levels under 890's pin names, and 890's own stretch has its levels.
TEST_F(TraceWindowTest, AnotherPortsStretchIsNeverDrawnUnderThisPortsNames) {
    traceview::TraceWindow* window = openByKey();
    port.setReading(io::DataPort, 0xFF);
    port.setReading(io::ControlPort, 0x00);
    run(400ms);
    const std::int64_t switched = window->recording().endMs();
    typePort(QStringLiteral("890"));
    run(400ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->lane(0)->text(), "pin 1 nSTROBE");
    traceview::TraceCanvas* canvas = window->canvas();
    const QImage image = canvas->grab().toImage();
    const double ratio = image.devicePixelRatio();
    const QRgb base = canvas->palette().color(QPalette::Base).rgb() | 0xFF000000U;
    const QRgb alternate = canvas->palette().color(QPalette::AlternateBase).rgb() | 0xFF000000U;
    const int lanesBottom = canvas->lanes().lanesBottom();
    const traceview::TraceSpan& span = canvas->span();
    const std::int64_t end = window->recording().endMs();
    // What one column of the lanes shows: a level's line, and anything but the background.
    const auto column = [&](std::int64_t ms) {
        const int x = static_cast<int>(span.xOf(static_cast<double>(ms), end) * ratio);
        bool level = false;
        bool marked = false;
        for (int y = 0; y < static_cast<int>(lanesBottom * ratio); ++y) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000U;
            level = level || (qGreen(pixel) > 90 && qRed(pixel) < 40 && qBlue(pixel) < 40);
            marked = marked || (pixel != base && pixel != alternate);
        }
        return std::pair(level, marked);
    };
    for (std::int64_t ms = 10; ms < switched - 10; ms += 37) {
        SCOPED_TRACE(testing::Message() << "888's stretch at " << ms << " ms");
        const auto [level, marked] = column(ms);
        EXPECT_FALSE(level);
        EXPECT_TRUE(marked);
    }
    for (std::int64_t ms = switched + 10; ms < end - 10; ms += 37) {
        SCOPED_TRACE(testing::Message() << "890's stretch at " << ms << " ms");
        EXPECT_TRUE(column(ms).first);
    }
}

// The numbers at the port lines and the marks' letters are drawn over the lanes: a level's line
// running under one never strikes through it, or "888" over a high D0 would not read.
TEST_F(TraceWindowTest, NoLevelStrikesThroughAPortsNumber) {
    traceview::TraceWindow* window = openByKey();
    port.setReading(io::DataPort, 0xFF);
    run(400ms);
    typePort(QStringLiteral("889"));
    run(300ms);
    const std::int64_t back = window->recording().endMs();
    typePort(QStringLiteral("888"));
    run(300ms);
    QCoreApplication::processEvents();
    traceview::TraceCanvas* canvas = window->canvas();
    const QImage image = canvas->grab().toImage();
    const double ratio = image.devicePixelRatio();
    const traceview::TraceSpan& span = canvas->span();
    const QFontMetrics metrics = canvas->fontMetrics();
    const int from =
        static_cast<int>(span.xOf(static_cast<double>(back), window->recording().endMs())) + 4;
    int struck = 0;
    for (int x = from; x < from + metrics.horizontalAdvance(QStringLiteral("888")) - 2; ++x)
        for (int y = metrics.ascent() - metrics.capHeight(); y < metrics.ascent(); ++y) {
            const QRgb pixel =
                image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
            struck += qGreen(pixel) > 90 && qRed(pixel) < 40 && qBlue(pixel) < 40 ? 1 : 0;
        }
    EXPECT_EQ(struck, 0);
}

// Focus goes back to the diagram after "Save...", saved or not, so that Home and End work.
TEST_F(TraceWindowTest, AfterSaveTheDiagramHasTheFocusSoHomeAndEndWork) {
    traceview::TraceWindow* window = openByKey();
    run(3000ms);
    QTemporaryDir folder;
    auto* save = window->findChild<QPushButton*>(QStringLiteral("TraceSave"));
    ASSERT_NE(save, nullptr);
    const traceview::TraceSpan& span = window->canvas()->span();
    for (const QString& chosen : {folder.filePath(QStringLiteral("trace.vcd")), QString()}) {
        SCOPED_TRACE(chosen.isEmpty() ? "cancelled" : "saved");
        window->setFileChooser([&](QWidget*, const auto& answer) { answer(chosen); });
        QTest::mouseClick(save, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), window->canvas());
        press(Qt::Key_Home);
        EXPECT_FALSE(span.following());
        EXPECT_DOUBLE_EQ(span.leftMs(window->recording().endMs()), 0);
        press(Qt::Key_End);
        EXPECT_TRUE(span.following());
    }
    EXPECT_TRUE(errors.messages.isEmpty());
}

struct ScaleCase {
    const char* name;
    std::int64_t endMs;
    double viewMs; // across the view, following the end
    QLocale locale;
    QStringList labels; // those shown, left to right
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class TraceScale : public ::testing::TestWithParam<ScaleCase> {};

// The scale reads in ms below a second and in seconds from there with the decimals the zoom
// needs, and a label that would be cut at the right edge is left out, its tick kept.
TEST_P(TraceScale, ReadsInMsAndSecondsAsTheZoomNeedsAndCutsNoLabel) {
    const ScaleCase& c = GetParam();
    constexpr int Width = 600;
    traceview::TraceSpan span(Width);
    span.zoom(c.viewMs / 1000, c.endMs);
    ASSERT_DOUBLE_EQ(span.msPerPixel() * Width, c.viewMs);
    const QFontMetrics metrics(QApplication::font());
    const std::vector<traceview::ScaleTick> ticks =
        traceview::ScaleTicks(span, c.endMs, metrics, c.locale);
    QStringList shown;
    for (const traceview::ScaleTick& tick : ticks) {
        EXPECT_GE(tick.x, 0);
        EXPECT_LE(tick.x, Width);
        if (tick.label.isEmpty())
            continue;
        shown << tick.label;
        EXPECT_LE(tick.x + traceview::ScaleLabelOffsetPx + metrics.horizontalAdvance(tick.label),
                  Width)
            << tick.label.toStdString();
    }
    EXPECT_EQ(shown, c.labels);
    // Each label clear of the next tick's.
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_GT(ticks[i].x, ticks[i - 1].x + metrics.horizontalAdvance(ticks[i - 1].label));
}

INSTANTIATE_TEST_SUITE_P(TraceWindow, TraceScale,
                         ::testing::Values(
                             // The last tick, at 1 s on the right edge, has no room for its label.
                             ScaleCase{"TheFirstSecondInMs",
                                       1000,
                                       1000,
                                       QLocale::c(),
                                       {"0 ms", "200 ms", "400 ms", "600 ms", "800 ms"}},
                             ScaleCase{"MinutesInInTenthsOfASecond",
                                       186500,
                                       1000,
                                       QLocale::c(),
                                       {"185.6 s", "185.8 s", "186.0 s", "186.2 s", "186.4 s"}},
                             ScaleCase{"ZoomedInToMilliseconds",
                                       186500,
                                       20,
                                       QLocale::c(),
                                       {"186.480 s", "186.485 s", "186.490 s", "186.495 s"}},
                             ScaleCase{"AnHourInWholeSeconds",
                                       3'600'000,
                                       3'600'000,
                                       QLocale::c(),
                                       // 3500 s is 17 pixels from the edge: no room.
                                       {"0 ms", "500 s", "1000 s", "1500 s", "2000 s", "2500 s",
                                        "3000 s"}},
                             ScaleCase{"TheLocalesDecimalSign",
                                       186500,
                                       1000,
                                       QLocale(QLocale::Russian, QLocale::Russia),
                                       {"185,6 s", "185,8 s", "186,0 s", "186,2 s", "186,4 s"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A recording with a gap, a change of port and a dropped start, drawn in columns: a gap and
// the stretch before the kept start are unknown, never a steady level.
TEST(TraceColumns, AGapAndTheDroppedStartAreUnknownAndAPortChangeIsMarked) {
    trace::Recording recording(4);
    const auto read = [&](int port, int value, std::int64_t ms) {
        recording.add({port, static_cast<std::uint8_t>(value), std::chrono::milliseconds(ms)});
    };
    read(888, 0, 0);
    read(888, 1, 1); // dropped
    read(888, 0, 2); // dropped
    // kept from here: 3, the gap at 5, 9 and the port change at 10
    read(888, 1, 3);
    read(888, 1, 4);
    read(888, 1, 9); // a gap from 5 to 8
    read(889, 0x80, 10);
    ASSERT_EQ(recording.dropped(), 3U);
    const std::vector<traceview::Column> columns =
        traceview::ColumnsOf(recording, traceview::ChangeBlocks{}, 0, 1, 12);
    std::string drawn;
    for (const traceview::Column& column : columns)
        drawn += !column.recorded                        ? ' '
                 : column.unknown                        ? '?'
                 : (column.high & 1) && (column.low & 1) ? '|'
                                                         : ((column.high & 1) ? 'H' : 'L');
    // At 889 BUSY (bit 7) is inverted: 0x80 is a low BUSY, and bit 0 without a pin is low.
    EXPECT_EQ(drawn, "???HH????HL ");
    EXPECT_EQ(columns[10].newPort, 889);
    EXPECT_EQ(columns[10].high & 0x80, 0);
    EXPECT_FALSE(columns[9].newPort.has_value());

    // Wider columns: one of 5 ms holds both levels of bit 0 and the gap's start.
    const std::vector<traceview::Column> wide =
        traceview::ColumnsOf(recording, traceview::ChangeBlocks{}, 0, 5, 3);
    EXPECT_TRUE(wide[0].unknown);
    EXPECT_TRUE(wide[1].unknown);
    EXPECT_EQ(wide[2].newPort, 889);
    EXPECT_FALSE(wide[2].recorded && wide[2].unknown);

    // Each column knows whose reads it holds, so that only the lanes' own port is drawn as
    // levels; one over the change of port holds two ports' and is drawn as neither's.
    EXPECT_TRUE(columns[9].readFrom(888));
    EXPECT_TRUE(columns[10].readFrom(889));
    EXPECT_FALSE(columns[10].readFrom(888));
    const std::vector<traceview::Column> across =
        traceview::ColumnsOf(recording, traceview::ChangeBlocks{}, 8, 4, 1);
    EXPECT_TRUE(across[0].manyPorts);
    EXPECT_FALSE(across[0].readFrom(888) || across[0].readFrom(889));
}

// Columns read from the blocks' summaries are those a walk over every change gives, at every
// zoom, while the recording grows and drops its oldest changes between two frames (once more
// of them than it keeps).
// The sent lanes read from the blocks' summaries draw what they draw write by write, the level
// in force before the view found by blocks too: a scan's writes to the data register with now
// and then a write to the control register, some writes in one millisecond, the oldest dropped.
TEST(TraceColumns, SummedUpSentBlocksDrawWhatEveryWriteDraws) {
    trace::Recording recording(1000);
    traceview::SentBlocks blocks;
    std::uint32_t noise = 54321;
    std::int64_t ms = 0;
    recording.add({888, 0, std::chrono::milliseconds(0)});
    for (int frame = 0; frame < 12; ++frame) {
        for (int write = 0; write < (frame == 6 ? 2500 : 400); ++write) {
            noise = noise * 1103515245U + 12345U;
            ms += (noise >> 16) % 3 == 0 ? 0 : 1;
            const int port = (noise >> 8) % 150 == 0 ? 890 : 888;
            recording.addSent(
                {port, static_cast<std::uint8_t>(noise >> 24), std::chrono::milliseconds(ms)});
        }
        blocks.catchUp(recording);
        const double whole = static_cast<double>(recording.endMs()) / 300;
        for (const double leftMs : {0.0, static_cast<double>(ms) / 2}) {
            for (const double msPerColumn : {0.25, 1.0, 3.0, 64.5, 200.0, whole}) {
                for (const std::uint16_t port : {888, 890}) {
                    const auto summed =
                        traceview::SentColumnsOf(recording, blocks, port, leftMs, msPerColumn, 300);
                    const auto walked = traceview::SentColumnsOf(recording, traceview::SentBlocks{},
                                                                 port, leftMs, msPerColumn, 300);
                    for (std::size_t x = 0; x < summed.size(); ++x) {
                        SCOPED_TRACE(testing::Message()
                                     << "frame " << frame << ", port " << port << ", from "
                                     << leftMs << " ms, " << msPerColumn << " ms a column, column "
                                     << x);
                        EXPECT_EQ(summed[x].recorded, walked[x].recorded);
                        EXPECT_EQ(summed[x].unknown, walked[x].unknown);
                        EXPECT_EQ(summed[x].high, walked[x].high);
                        EXPECT_EQ(summed[x].low, walked[x].low);
                        if (testing::Test::HasFailure())
                            return;
                    }
                }
            }
        }
        for (const std::uint16_t port : {888, 890})
            for (const std::int64_t at : {std::int64_t{0}, ms / 3, ms})
                EXPECT_EQ(traceview::SentLevelsAt(recording, blocks, port, at),
                          traceview::SentLevelsAt(recording, traceview::SentBlocks{}, port, at))
                    << "port " << port << " at " << at << " ms, frame " << frame;
    }
    EXPECT_GT(recording.sentDropped(), 0U);
}

TEST(TraceColumns, SummedUpBlocksDrawWhatEveryChangeDraws) {
    trace::Recording recording(1000);
    traceview::ChangeBlocks blocks;
    std::uint32_t noise = 12345;
    std::int64_t ms = 0;
    int port = 888;
    for (int frame = 0; frame < 12; ++frame) {
        for (int read = 0; read < (frame == 6 ? 2500 : 400); ++read) {
            noise = noise * 1103515245U + 12345U;
            ms += (noise >> 16) % 97 == 0 ? 5 : 1; // now and then missed ticks: a gap
            if ((noise >> 8) % 211 == 0)
                port = port == 888 ? 889 : 888;
            recording.add(
                {port, static_cast<std::uint8_t>(noise >> 24), std::chrono::milliseconds(ms)});
        }
        blocks.catchUp(recording);
        const double whole = static_cast<double>(recording.endMs()) / 300;
        for (const double msPerColumn : {0.25, 1.0, 3.0, 64.5, 200.0, whole}) {
            const auto summed = traceview::ColumnsOf(recording, blocks, 0, msPerColumn, 300);
            const auto walked =
                traceview::ColumnsOf(recording, traceview::ChangeBlocks{}, 0, msPerColumn, 300);
            for (std::size_t x = 0; x < summed.size(); ++x) {
                SCOPED_TRACE(testing::Message() << "frame " << frame << ", " << msPerColumn
                                                << " ms a column, column " << x);
                EXPECT_EQ(summed[x].recorded, walked[x].recorded);
                EXPECT_EQ(summed[x].unknown, walked[x].unknown);
                EXPECT_EQ(summed[x].high, walked[x].high);
                EXPECT_EQ(summed[x].low, walked[x].low);
                EXPECT_EQ(summed[x].newPort, walked[x].newPort);
                EXPECT_EQ(summed[x].port, walked[x].port);
                EXPECT_EQ(summed[x].manyPorts, walked[x].manyPorts);
                if (testing::Test::HasFailure())
                    return;
            }
        }
    }
    EXPECT_GT(recording.dropped(), 0U);

    // A block whose last change opens the next column is not read whole into this one: a
    // block of changes from 137 to 200 ms, the last setting bit 7, on columns of 200 ms.
    trace::Recording edge;
    for (std::int64_t at = 0; at <= 201; ++at) {
        const int value = at < 64     ? at & 1
                          : at < 137  ? 1
                          : at < 200  ? (at + 1) & 1
                          : at == 200 ? 0x80
                                      : 0;
        edge.add({888, static_cast<std::uint8_t>(value), std::chrono::milliseconds(at)});
    }
    ASSERT_EQ(edge.changes()[127].ms, 200);
    traceview::ChangeBlocks edgeBlocks;
    edgeBlocks.catchUp(edge);
    const auto columns = traceview::ColumnsOf(edge, edgeBlocks, 0, 200, 2);
    EXPECT_EQ(columns[0].high & 0x80, 0);
    EXPECT_NE(columns[1].high & 0x80, 0);
}

TEST_F(TraceWindowTest, AMissedTickIsAGapInTheRecordingAndTheLanesSayUnknownWithin) {
    traceview::TraceWindow* window = openByKey();
    port.setReading(io::DataPort, 1);
    run(5ms);
    timers.advance(10ms); // one late tick: nine missed
    run(40ms);
    bool gap = false;
    for (const trace::Change& change : window->recording().changes())
        gap = gap || change.mark == trace::Mark::Gap;
    EXPECT_TRUE(gap);
    const std::int64_t end = window->recording().endMs();
    EXPECT_FALSE(traceview::PinLevelsAt(window->recording(), end - 46).has_value());
    EXPECT_EQ(traceview::PinLevelsAt(window->recording(), end - 1), 1);
    EXPECT_EQ(level(window->lane(0)), "high");
}

// Space pauses the view while the recording goes on; End follows again; the button shows it.
TEST_F(TraceWindowTest, PausingStopsTheViewNotTheRecording) {
    traceview::TraceWindow* window = openByKey();
    run(100ms);
    focusCanvas(window);
    auto* pause = window->findChild<QPushButton*>(QStringLiteral("TracePause"));
    ASSERT_NE(pause, nullptr);
    press(Qt::Key_Space);
    EXPECT_TRUE(pause->isChecked());
    const std::int64_t end = window->recording().endMs();
    const double right = window->canvas()->span().rightMs(end);
    port.setReading(io::DataPort, 77);
    run(100ms);
    EXPECT_EQ(window->recording().endMs(), end + 100);
    EXPECT_EQ(window->canvas()->span().rightMs(window->recording().endMs()), right);
    EXPECT_EQ(level(window->lane(0)), "high"); // 77 = 0100 1101: still read while paused
    press(Qt::Key_End);
    EXPECT_FALSE(pause->isChecked());
    EXPECT_EQ(window->canvas()->span().rightMs(window->recording().endMs()), end + 100);
    QTest::mouseClick(pause, Qt::LeftButton);
    EXPECT_FALSE(window->canvas()->span().following());
}

// Arrows scroll back and on, + and - zoom from a few ms to the whole recording; Tab leaves.
TEST_F(TraceWindowTest, ArrowsScrollAndPlusAndMinusZoomFromAFewMsToTheWholeRecording) {
    traceview::TraceWindow* window = openByKey();
    run(3000ms);
    focusCanvas(window);
    const traceview::TraceSpan& span = window->canvas()->span();
    const std::int64_t end = window->recording().endMs();
    press(Qt::Key_Left);
    EXPECT_FALSE(span.following());
    const double back = span.rightMs(end);
    EXPECT_LT(back, end);
    press(Qt::Key_Left);
    EXPECT_LT(span.rightMs(end), back);
    press(Qt::Key_Right);
    EXPECT_DOUBLE_EQ(span.rightMs(end), back);
    for (int i = 0; i < 20; ++i)
        press(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(span.msPerPixel() * span.width(), traceview::TraceSpan::FewestMs);
    for (int i = 0; i < 30; ++i)
        press(Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(span.leftMs(end), 0);
    EXPECT_DOUBLE_EQ(span.rightMs(end), static_cast<double>(end));
    press(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), window->canvas());
}

// A pulse's width in ms, measured between two marks: by click and Shift+click, and by keys.
TEST_F(TraceWindowTest, TwoMarksMeasureAPulsesWidth) {
    traceview::TraceWindow* window = openByKey();
    port.setReading(io::DataPort, 0);
    run(200ms);
    const std::int64_t rise = window->recording().endMs();
    port.setReading(io::DataPort, 1);
    run(37ms);
    const std::int64_t fall = window->recording().endMs();
    port.setReading(io::DataPort, 0);
    run(100ms);
    focusCanvas(window);
    press(Qt::Key_Space);
    const traceview::TraceSpan& span = window->canvas()->span();
    for (int i = 0; i < 4 && span.msPerPixel() >= 1; ++i)
        press(Qt::Key_Plus); // each millisecond a pixel or more
    const std::int64_t end = window->recording().endMs();
    ASSERT_LT(span.msPerPixel(), 1);
    const auto at = [&](std::int64_t ms) {
        return QPoint(static_cast<int>(std::ceil(span.xOf(static_cast<double>(ms), end))), 10);
    };
    QTest::mouseClick(window->canvas(), Qt::LeftButton, Qt::NoModifier, at(rise));
    QTest::mouseClick(window->canvas(), Qt::LeftButton, Qt::ShiftModifier, at(fall));
    const auto* measure = window->findChild<QLabel*>(QStringLiteral("TraceMeasure"));
    ASSERT_NE(measure, nullptr);
    EXPECT_EQ(measure->text(), QStringLiteral("A at %1 ms, B at %2 ms: 37 ms apart")
                                   .arg(QString::number(rise), QString::number(fall)));

    // By keys: A at the view's middle, scrolled back by an eighth, then B.
    press(Qt::Key_A);
    press(Qt::Key_Left);
    press(Qt::Key_B);
    ASSERT_TRUE(span.distanceMs().has_value());
    // Each mark sits at a whole millisecond: the eighth give or take one.
    EXPECT_NEAR(static_cast<double>(*span.distanceMs()), span.width() * span.msPerPixel() / 8, 1);
}

TEST_F(TraceWindowTest, SaveWritesTheFormatTheNameAsksFor) {
    traceview::TraceWindow* window = openByKey();
    readFiveThenSix();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pulse.csv"));
    window->setFileChooser([&](QWidget*, const auto& answer) { answer(path); });
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("TraceSave")), Qt::LeftButton);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_THAT(text.toStdString(), HasSubstr("0,888,5,\n"));
    EXPECT_THAT(text.toStdString(), HasSubstr("3,888,6,\n"));
    EXPECT_TRUE(errors.messages.isEmpty());
}

// A save that fails says so through the error report and loses nothing recorded: a later
// save still has all of it.
TEST_F(TraceWindowTest, AFailedSaveSaysSoAndLosesNothing) {
    traceview::TraceWindow* window = openByKey();
    port.setReading(io::DataPort, 5);
    run(20ms);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("gone/trace.vcd"));
    window->setFileChooser([&](QWidget*, const auto& answer) { answer(path); });
    auto* save = window->findChild<QPushButton*>(QStringLiteral("TraceSave"));
    const std::size_t kept = window->recording().changes().size();
    QTest::mouseClick(save, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_THAT(errors.messages.front().toStdString(), HasSubstr("gone/trace.vcd"));
    EXPECT_EQ(window->recording().changes().size(), kept);
    path = folder.filePath(QStringLiteral("trace.vcd"));
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(errors.messages.size(), 1);
}

// The user at the screen while "Save..." runs: each window that comes up modal is noted (a
// message box by its text) and answered by the next step; one more than the steps is refused
// with Escape, so that a test never hangs. A step runs from a posted call, never inside the
// look, so that a box the step opens is itself seen.
class UserAtTheScreen {
public:
    using Step = std::function<void(QWidget* modal)>;

    explicit UserAtTheScreen(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&eyes_, &QTimer::timeout, [this] { look(); });
        eyes_.start(10);
    }

    QStringList boxes; // the texts of the message boxes, in order
    int fileDialogs = 0;

private:
    // What the box shows: its text is taken for markup unless the box is told it is plain.
    static QString shown(const QMessageBox* box) {
        const bool rich = box->textFormat() == Qt::RichText ||
                          (box->textFormat() == Qt::AutoText && Qt::mightBeRichText(box->text()));
        return rich ? QTextDocumentFragment::fromHtml(box->text()).toPlainText() : box->text();
    }

    // Each modal window is seen once: the file dialog is the active modal window again for a
    // moment after its own question closes, and a look that falls in that moment must not take
    // it for a second dialog.
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || std::any_of(seen_.begin(), seen_.end(),
                                  [modal](const QPointer<QWidget>& s) { return s == modal; }))
            return;
        seen_ << modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            boxes << shown(box);
        fileDialogs += qobject_cast<QFileDialog*>(modal) != nullptr;
        const Step step = next_ < steps_.size() ? steps_[next_++] : [](QWidget* refused) {
            QTest::keyClick(refused, Qt::Key_Escape);
        };
        QTimer::singleShot(0, &eyes_, [step, modal = QPointer<QWidget>(modal)] {
            if (modal)
                step(modal);
        });
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QList<QPointer<QWidget>> seen_;
    QTimer eyes_;
};

// The file dialog's name typed over the one offered and Enter pressed, the type picked first
// from the dialog's list when it is to be CSV.
UserAtTheScreen::Step typeName(const QString& name, bool csv) {
    return [name, csv](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        if (csv) {
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            QTest::keyClick(types, Qt::Key_Down);
            ASSERT_THAT(dialog->selectedNameFilter().toStdString(), HasSubstr("*.csv"));
        }
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    };
}

// A question answered by key: Enter takes the box's default, Alt+Y is Yes.
UserAtTheScreen::Step answer(QMessageBox::StandardButton button) {
    return [button](QWidget* modal) {
        if (button == QMessageBox::Yes)
            QTest::keyClick(modal, Qt::Key_Y, Qt::AltModifier);
        else
            QTest::keyClick(modal, Qt::Key_Return);
    };
}

// The test's folder as the working one, where the file dialog opens, for the life of a scope.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& path) : before_(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~WorkingFolder() { QDir::setCurrent(before_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString before_;
};

struct SaveCase {
    const char* name;
    QStringList existing; // files already in the folder, each holding "old"
    bool csvType;         // the type picked in the dialog
    QString typed;
    std::vector<QMessageBox::StandardButton> answers;
    QStringList questions; // what each box asked, in part
    QString written;       // the file that holds the trace at the end, if any
};

void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveDialog : public TraceWindowTest, public ::testing::WithParamInterface<SaveCase> {};

// "Save..." through the real file dialog: the chosen type's ending added to a bare name never
// replaces a file unasked, and a name with its own ending is asked about once, by the dialog.
// No saves nothing and keeps everything as it was.
TEST_P(SaveDialog, NeverReplacesAFileUnaskedAndAsksOnce) {
    const SaveCase& c = GetParam();
    traceview::TraceWindow* window = openByKey();
    readFiveThenSix();
    QTemporaryDir folder;
    const WorkingFolder working(folder.path());
    for (const QString& name : c.existing) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    std::vector<UserAtTheScreen::Step> steps{typeName(c.typed, c.csvType)};
    for (const QMessageBox::StandardButton button : c.answers)
        steps.push_back(answer(button));
    UserAtTheScreen user(steps);
    const std::size_t recorded = window->recording().changes().size();

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("TraceSave")), Qt::LeftButton);

    EXPECT_EQ(user.fileDialogs, 1);
    EXPECT_EQ(user.boxes.size(), c.questions.size()) << user.boxes.join(u'|').toStdString();
    for (qsizetype i = 0; i < std::min(user.boxes.size(), c.questions.size()); ++i)
        EXPECT_THAT(user.boxes[i].toStdString(), HasSubstr(c.questions[i].toStdString()));
    QStringList expected = c.existing;
    if (!c.written.isEmpty() && !expected.contains(c.written))
        expected << c.written;
    expected.sort();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    for (const QString& name : c.existing) {
        if (name == c.written)
            continue;
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().toStdString(), "old") << name.toStdString();
    }
    if (!c.written.isEmpty()) {
        QFile file(folder.filePath(c.written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string text = file.readAll().toStdString();
        EXPECT_THAT(text, HasSubstr(c.written.endsWith(".csv") ? "3,888,6,\n" : "$timescale"));
    }
    EXPECT_EQ(window->recording().changes().size(), recorded);
    EXPECT_TRUE(errors.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    TraceWindow, SaveDialog,
    ::testing::Values(
        SaveCase{"NoToTheAddedEndingSavesNothing",
                 {"foo.vcd"},
                 false,
                 "foo",
                 {QMessageBox::No},
                 {"foo.vcd already exists. Replace it?"},
                 {}},
        SaveCase{"YesToTheAddedEndingReplacesTheFile",
                 {"foo.vcd"},
                 false,
                 "foo",
                 {QMessageBox::Yes},
                 {"foo.vcd already exists. Replace it?"},
                 "foo.vcd"},
        SaveCase{"TheQuestionShowsTheNameAsItIs",
                 {"<i>foo.vcd"},
                 false,
                 "<i>foo",
                 {QMessageBox::No},
                 {"<i>foo.vcd already exists. Replace it?"},
                 {}},
        SaveCase{"AFreshNameIsSavedUnasked", {"foo.vcd"}, false, "new", {}, {}, "new.vcd"},
        SaveCase{
            "TheChosenTypesEndingIsTheOneAskedAbout", {"foo.vcd"}, true, "foo", {}, {}, "foo.csv"},
        SaveCase{"ATypedCsvNameWritesCsv", {}, false, "bar.csv", {}, {}, "bar.csv"},
        SaveCase{"ATypedEndingIsAskedAboutOnceByTheDialog",
                 {"bar.csv"},
                 false,
                 "bar.csv",
                 {QMessageBox::Yes},
                 {"bar.csv already exists."},
                 "bar.csv"}),
    [](const auto& info) { return std::string(info.param.name); });

// The drawing follows the screen, not the monitor: a second of ticks with the event loop
// turning after each costs about thirty paints, never a thousand.
TEST_F(TraceWindowTest, DrawsAtTheFramesPaceNotAtEveryTick) {
    traceview::TraceWindow* window = openByKey();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    window->canvas()->installEventFilter(&counter);
    for (int ms = 0; ms < 1000; ++ms) {
        port.setReading(io::DataPort, ms & 1);
        timers.advance(1ms);
        QCoreApplication::processEvents();
    }
    EXPECT_LE(counter.paints, 1000 / 33 + 2);
}

} // namespace
