// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The trace window as a logic analyser: a lane's edges found across gaps and port changes, a
// trigger per lane that stops the view on the edge it waits for, keys that go from edge to
// edge, and measuring marks that go onto the edge they are placed by; all by the user's keys,
// clicks and menus.
#include "ComboBox.h"
#include "Edit.h"
#include "LaneEdges.h"
#include "PanelFixture.h"
#include "SpeedButton.h"
#include "TraceCanvas.h"
#include "TraceTrigger.h"
#include "TraceWindow.h"
#include "io.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using traceview::TraceTrigger;
using traceview::TriggerEdge;

struct Read {
    int port;
    int value;
};

// A read every millisecond but the gap: 888's bit 0 rises at 3 and falls at 8, bit 1 rises at
// 6 and falls at 8; ticks 9 to 11 are missed, so 12's 1 is no edge, and bit 0 falls at 14. At
// 15 the port becomes 889, whose BUSY (bit 7) the port inverts: the pin is high at 0x00 and
// falls at 17 (0x80).
std::vector<std::pair<std::int64_t, Read>> Timeline() {
    std::vector<std::pair<std::int64_t, Read>> reads;
    const auto hold = [&](std::int64_t from, std::int64_t to, Read read) {
        for (std::int64_t ms = from; ms <= to; ++ms)
            reads.emplace_back(ms, read);
    };
    hold(0, 2, {888, 0});
    hold(3, 5, {888, 1});
    hold(6, 7, {888, 3});
    hold(8, 8, {888, 0});
    hold(12, 13, {888, 1});
    hold(14, 14, {888, 0});
    hold(15, 16, {889, 0x00});
    hold(17, 18, {889, 0x80});
    return reads;
}

void Add(trace::Recording& recording, std::int64_t ms, Read read) {
    recording.add(
        {read.port, static_cast<std::uint8_t>(read.value), std::chrono::milliseconds(ms)});
}

trace::Recording Recorded() {
    trace::Recording recording;
    for (const auto& [ms, read] : Timeline())
        Add(recording, ms, read);
    return recording;
}

TEST(LaneEdges, AreLevelChangesOfOnePortsPinNeverAcrossAGapOrAPortChange) {
    const trace::Recording recording = Recorded();
    using traceview::NextEdge;
    using traceview::PreviousEdge;
    struct Case {
        int bit;
        std::int64_t from;
        std::optional<std::int64_t> next;
        std::optional<std::int64_t> previous;
    };
    const Case cases[] = {
        {0, -1, 3, std::nullopt}, {0, 3, 8, std::nullopt},   {0, 8, 14, 3},
        {0, 12, 14, 8},           {0, 14, std::nullopt, 8},  {0, 40, std::nullopt, 14},
        {1, 0, 6, std::nullopt},  {1, 6, 8, std::nullopt},   {1, 9, std::nullopt, 8},
        {7, 0, 17, std::nullopt}, {7, 18, std::nullopt, 17}, {2, 0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bit " + std::to_string(c.bit) + " from " + std::to_string(c.from));
        EXPECT_EQ(NextEdge(recording, c.bit, c.from), c.next);
        EXPECT_EQ(PreviousEdge(recording, c.bit, c.from), c.previous);
    }

    // The first change kept after the oldest were dropped has nothing before it to differ from.
    trace::Recording dropped(3);
    for (std::int64_t ms = 0; ms < 4; ++ms)
        Add(dropped, ms, {888, static_cast<int>(ms % 2)});
    ASSERT_EQ(dropped.dropped(), 1U);
    EXPECT_EQ(NextEdge(dropped, 0, -1), 2);
}

TEST(LaneEdges, TheNearestWithinReachIsWhereAMarkGoes) {
    const trace::Recording recording = Recorded();
    struct Case {
        int bit;
        double ms;
        double within;
        std::optional<std::int64_t> edge;
    };
    const Case cases[] = {
        {0, 7.6, 1, 8},   {0, 8.9, 1, 8}, {0, 5.5, 1, std::nullopt},  {0, 3.4, 5, 3},
        {0, 12.5, 2, 14}, {1, 7.0, 1, 6}, {7, 15.2, 1, std::nullopt}, {7, 16.5, 1, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bit " + std::to_string(c.bit) + " at " + std::to_string(c.ms));
        EXPECT_EQ(traceview::NearestEdge(recording, c.bit, c.ms, c.within), c.edge);
    }
}

// Each lane's choice against the same reads, looked at as they come: where it fires, if it
// does, and which way the pin went.
TEST(TraceTriggerChoice, FiresOnceAtTheFirstEdgeItWaitsFor) {
    struct Case {
        std::vector<std::pair<int, TriggerEdge>> choices;
        std::int64_t chosenAt;
        std::optional<std::int64_t> fired;
        traceview::EdgeWay way = traceview::EdgeWay::Rising;
    };
    using W = traceview::EdgeWay;
    const Case cases[] = {
        {{{0, TriggerEdge::Rising}}, 0, 3, W::Rising},
        {{{0, TriggerEdge::Falling}}, 0, 8, W::Falling},
        {{{0, TriggerEdge::Either}}, 0, 3, W::Rising},
        {{{1, TriggerEdge::Falling}}, 0, 8, W::Falling},
        {{{7, TriggerEdge::Rising}}, 0, std::nullopt},
        {{{7, TriggerEdge::Falling}}, 0, 17, W::Falling},
        {{{2, TriggerEdge::Either}}, 0, std::nullopt},
        {{{0, TriggerEdge::Falling}, {1, TriggerEdge::Rising}}, 0, 6, W::Rising},
        // Only what comes after the choice counts: 3's rise is past. 12 is no edge, but the pin
        // reads high there and low before the missed ticks: it rose within them.
        {{{0, TriggerEdge::Rising}}, 5, 12, W::Rising},
        {{{0, TriggerEdge::Either}}, 5, 8, W::Falling},
        {{{0, TriggerEdge::None}}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        trace::Recording recording;
        TraceTrigger trigger;
        int fires = 0;
        for (const auto& [ms, read] : Timeline()) {
            if (ms == c.chosenAt)
                for (const auto& [lane, edge] : c.choices)
                    trigger.choose(lane, edge, recording);
            Add(recording, ms, read);
            fires += trigger.watch(recording).has_value() ? 1 : 0;
        }
        EXPECT_EQ(trigger.firedMs(), c.fired);
        EXPECT_EQ(fires, c.fired ? 1 : 0);
        if (c.fired) {
            EXPECT_EQ(trigger.firedWay(), c.way);
        }
        EXPECT_EQ(trigger.state(), c.fired ? TraceTrigger::State::Triggered
                                   : c.choices[0].second == TriggerEdge::None
                                       ? TraceTrigger::State::Off
                                       : TraceTrigger::State::Armed);
    }
}

// Missed ticks must not hide what the trigger waits for: the first read after them is set
// against the last read before them, of the same port, pin by pin.
TEST(TraceTriggerChoice, FiresOnAPinThatReadsOtherwiseAfterMissedTicks) {
    using W = traceview::EdgeWay;
    struct Case {
        const char* what;
        std::vector<std::pair<std::int64_t, Read>> reads;
        int lane;
        TriggerEdge edge;
        std::optional<std::int64_t> fired;
        W way = W::Rising;
    };
    const Case cases[] = {
        {"fell within the gap",
         {{0, {888, 1}}, {1, {888, 1}}, {5, {888, 0}}},
         0,
         TriggerEdge::Falling,
         5,
         W::Falling},
        {"fell, not rose",
         {{0, {888, 1}}, {1, {888, 1}}, {5, {888, 0}}},
         0,
         TriggerEdge::Rising,
         std::nullopt},
        {"the same level on both sides",
         {{0, {888, 1}}, {4, {888, 1}}},
         0,
         TriggerEdge::Either,
         std::nullopt},
        {"only the lanes that changed",
         {{0, {888, 2}}, {4, {888, 0}}},
         0,
         TriggerEdge::Either,
         std::nullopt},
        {"each lane its own bit",
         {{0, {888, 0}}, {4, {888, 3}}},
         1,
         TriggerEdge::Either,
         4,
         W::Rising},
        {"another port's pin after the gap",
         {{0, {888, 1}}, {4, {889, 0}}},
         0,
         TriggerEdge::Either,
         std::nullopt},
        {"BUSY, inverted by the port, falls",
         {{0, {889, 0x00}}, {4, {889, 0x80}}},
         7,
         TriggerEdge::Falling,
         4,
         W::Falling},
        {"set against the read after an earlier gap",
         {{0, {888, 1}}, {3, {888, 1}}, {7, {888, 0}}},
         0,
         TriggerEdge::Falling,
         7,
         W::Falling},
        {"an edge just after a gap's read",
         {{0, {888, 1}}, {3, {888, 1}}, {4, {888, 0}}},
         0,
         TriggerEdge::Falling,
         4,
         W::Falling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trace::Recording recording;
        TraceTrigger trigger;
        trigger.choose(c.lane, c.edge, recording);
        for (const auto& [ms, read] : c.reads) {
            Add(recording, ms, read);
            trigger.watch(recording);
        }
        EXPECT_EQ(trigger.firedMs(), c.fired);
        if (c.fired) {
            EXPECT_EQ(trigger.firedWay(), c.way);
            EXPECT_EQ(trigger.firedLane(), c.lane);
        }
    }

    // The read before the gap dropped to keep within the bound: nothing to set it against.
    trace::Recording bounded(2);
    TraceTrigger trigger;
    trigger.choose(0, TriggerEdge::Either, bounded);
    for (const auto& [ms, read] : {std::pair<std::int64_t, Read>{0, {888, 1}}, {4, {888, 0}}}) {
        Add(bounded, ms, read);
        trigger.watch(bounded);
    }
    ASSERT_EQ(bounded.dropped(), 1U);
    EXPECT_FALSE(trigger.firedMs().has_value());
}

// A view stopped by hand holds the trigger; following again arms it from then on, and after
// firing, following again clears it.
TEST(TraceTriggerChoice, WaitsWhileTheViewIsStoppedAndArmsAnewOnFollowing) {
    trace::Recording recording;
    TraceTrigger trigger;
    trigger.choose(0, TriggerEdge::Either, recording);
    for (const auto& [ms, read] : Timeline()) {
        if (ms == 2)
            trigger.setFollowing(false, recording);
        if (ms == 7)
            trigger.setFollowing(true, recording);
        Add(recording, ms, read);
        trigger.watch(recording);
        if (ms == 5) {
            EXPECT_EQ(trigger.state(), TraceTrigger::State::Waiting);
        }
    }
    EXPECT_EQ(trigger.firedMs(), 8); // not 3: the view was stopped then
    trigger.setFollowing(true, recording);
    EXPECT_EQ(trigger.state(), TraceTrigger::State::Armed);
    EXPECT_FALSE(trigger.firedMs().has_value());
}

class TraceTriggerTest : public PanelTest {
protected:
    TraceTriggerTest() {
        show();
        form->Edit1->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        window = form->traceWindow();
        window->resize(800, 500);
        window->show();
        QApplication::processEvents();
    }

    void run(std::chrono::milliseconds span) {
        timers.advanceStepwise(span);
        QCoreApplication::processEvents();
    }
    // The data register's bit 0 high for `width` ms after `low` ms low; the ms it rose at.
    std::int64_t pulse(std::chrono::milliseconds low, std::chrono::milliseconds width,
                       int bits = 1) {
        port.setReading(io::DataPort, 0);
        run(low);
        const std::int64_t rise = window->recording().endMs();
        port.setReading(io::DataPort, bits);
        run(width);
        port.setReading(io::DataPort, 0);
        return rise;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    QString measure() const {
        return window->findChild<QLabel*>(QStringLiteral("TraceMeasure"))->text();
    }
    QString triggerState() const {
        return window->findChild<QLabel*>(QStringLiteral("TraceTrigger"))->text();
    }
    const traceview::TraceSpan& span() const { return window->canvas()->span(); }
    QPoint pointAt(double ms, int lane) const {
        const double x = span().xOf(ms, window->recording().endMs());
        const traceview::LaneLayout lanes = window->canvas()->lanes();
        return {static_cast<int>(std::floor(x)), lanes.laneTop(lane) + lanes.laneHeight() / 2};
    }

    traceview::TraceWindow* window = nullptr;
};

TEST_F(TraceTriggerTest, TheClickThatGivesTheCanvasTheFocusKeepsTheMeasurement) {
    pulse(1500ms, 40ms);
    run(1000ms);
    auto* pauseButton = window->findChild<QPushButton*>(QStringLiteral("TracePause"));
    QTest::mouseClick(pauseButton, Qt::LeftButton);
    window->canvas()->setFocus();
    press(Qt::Key_A);
    press(Qt::Key_Left);
    press(Qt::Key_B);
    const QString measured = measure();
    ASSERT_TRUE(measured.startsWith("A at ")) << measured.toStdString();
    pauseButton->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(window->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    EXPECT_EQ(QApplication::focusWidget(), window->canvas());
    EXPECT_EQ(measure(), measured);
    // Once it has the focus, a click places mark A.
    QTest::mouseClick(window->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    EXPECT_NE(measure(), measured);
}

// At the opening zoom a pixel is more than a millisecond: a click beside an edge measures the
// edge's time, as the saved file has it, and only on the lane that has the edge.
TEST_F(TraceTriggerTest, ClickedMarksGoOntoTheClickedLanesNearEdge) {
    const std::int64_t rise = pulse(300ms, 320ms);
    run(200ms);
    window->canvas()->setFocus();
    press(Qt::Key_Space);
    ASSERT_GT(span().msPerPixel(), 1);
    const std::int64_t fall = rise + 320;
    QTest::mouseClick(window->canvas(), Qt::LeftButton, Qt::NoModifier,
                      pointAt(static_cast<double>(rise) - 2.5 * span().msPerPixel(), 0));
    QTest::mouseClick(window->canvas(), Qt::LeftButton, Qt::ShiftModifier,
                      pointAt(static_cast<double>(fall) + 3.5 * span().msPerPixel(), 0));
    EXPECT_EQ(measure(), QStringLiteral("A at %1 ms, B at %2 ms: 320 ms apart")
                             .arg(QString::number(rise), QString::number(fall)));
    // Lane 3 has no edge there: the mark stays where it was clicked.
    QTest::mouseClick(window->canvas(), Qt::LeftButton, Qt::NoModifier,
                      pointAt(static_cast<double>(rise) - 2.5 * span().msPerPixel(), 3));
    ASSERT_TRUE(span().markA.has_value());
    EXPECT_LT(*span().markA, rise - 1);
}

// Up and Down select a lane; Ctrl+Left and Ctrl+Right bring its edges to the middle, where A
// and B measure between them. Lane 1 pulses inside lane 0's pulse.
TEST_F(TraceTriggerTest, CtrlArrowsGoFromEdgeToEdgeOfTheSelectedLane) {
    port.setReading(io::DataPort, 0);
    run(100ms);
    const std::int64_t rise0 = window->recording().endMs();
    port.setReading(io::DataPort, 1);
    run(30ms);
    const std::int64_t rise1 = window->recording().endMs();
    port.setReading(io::DataPort, 3);
    run(17ms);
    const std::int64_t fall1 = window->recording().endMs();
    port.setReading(io::DataPort, 1);
    run(20ms);
    port.setReading(io::DataPort, 0);
    run(50ms);
    window->canvas()->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(window->canvas()->selectedLane(), 1);
    press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_FALSE(span().following());
    press(Qt::Key_B);
    press(Qt::Key_Left, Qt::ControlModifier);
    press(Qt::Key_A);
    EXPECT_EQ(span().markA, rise1);
    EXPECT_EQ(span().markB, fall1);
    EXPECT_EQ(measure(), QStringLiteral("A at %1 ms, B at %2 ms: 17 ms apart")
                             .arg(QString::number(rise1), QString::number(fall1)));
    // No edge before lane 1's first: the view stays; lane 0's is further back.
    const double right = span().rightMs(window->recording().endMs());
    press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(span().rightMs(window->recording().endMs()), right);
    press(Qt::Key_Up);
    press(Qt::Key_Left, Qt::ControlModifier);
    press(Qt::Key_A);
    EXPECT_EQ(span().markA, rise0);
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_B);
    EXPECT_EQ(*span().distanceMs(), 67);
}

// The Menu key on the selected lane sets its trigger; the edge stops the view with most of it
// on what came before, recording goes on, and End arms the trigger again.
TEST_F(TraceTriggerTest, TheMenuKeySetsALanesTriggerAndItsEdgeStopsTheView) {
    run(500ms);
    window->canvas()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), window->canvas());
    press(Qt::Key_Down);
    press(Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_F);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The offscreen platform leaves no window active once a popup closes; a desktop gives the
    // activation back to the window, and with it the focus to the canvas.
    window->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), window->canvas());
    EXPECT_EQ(triggerState(), "Trigger armed: pin 3 D1 falling");
    EXPECT_TRUE(span().following());

    pulse(100ms, 20ms, 1); // lane 0 only: nothing fires
    run(50ms);
    EXPECT_TRUE(span().following());
    const std::int64_t rise = pulse(100ms, 25ms, 2);
    const std::int64_t fall = rise + 25;
    run(300ms);
    EXPECT_EQ(window->trigger().firedMs(), fall);
    EXPECT_EQ(triggerState(),
              QStringLiteral("Triggered at %1 ms by pin 3 D1 falling; End follows the port and "
                             "arms it again")
                  .arg(fall));
    const std::int64_t end = window->recording().endMs();
    EXPECT_FALSE(span().following());
    EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("TracePause"))->isChecked());
    EXPECT_NEAR(span().xOf(static_cast<double>(fall), end), 0.75 * span().width(), 1);
    EXPECT_LT(span().leftMs(end), static_cast<double>(rise)); // the pulse's rise is in view
    EXPECT_EQ(end, fall + 300);                               // recording goes on

    press(Qt::Key_End);
    EXPECT_EQ(triggerState(), "Trigger armed: pin 3 D1 falling");
    pulse(10ms, 10ms, 2);
    run(10ms);
    EXPECT_EQ(window->trigger().firedMs(), window->recording().endMs() - 10);
}

// As a screen reader does it: nSTROBE's trigger set from its name's menu, then Power off makes
// the pin fall while the loop is too busy to read every millisecond. The read after the
// missed ticks shows the fall, and fires the trigger there.
TEST_F(TraceTriggerTest, PowersFallFiresTheTriggerThoughTheMonitorMissedTicks) {
    form->ComboBox1->lineEdit()->selectAll();
    QTest::keyClicks(form->ComboBox1->lineEdit(), QStringLiteral("890"));
    run(50ms);
    click(form->SpeedButton6);
    run(50ms);
    QAccessible::queryAccessibleInterface(window->lane(0))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::showMenuAction());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_F);
    ASSERT_EQ(triggerState(), "Trigger armed: pin 1 nSTROBE falling");

    click(form->SpeedButton6);
    timers.advance(6ms);
    QCoreApplication::processEvents();
    const std::deque<trace::Change>& changes = window->recording().changes();
    ASSERT_GE(changes.size(), 2U);
    const trace::Change& fall = changes.back();
    ASSERT_EQ(changes[changes.size() - 2].mark, trace::Mark::Gap);
    ASSERT_EQ(fall.value, 0x3B);
    EXPECT_EQ(triggerState(),
              QStringLiteral("Triggered at %1 ms by pin 1 nSTROBE falling; End follows the port "
                             "and arms it again")
                  .arg(fall.ms));
    EXPECT_FALSE(span().following());
}

// After the trigger stops the view, the reads that follow the edge fill the quarter after it as
// they come, at the frames' pace; once the view's right edge is reached it is drawn no more.
TEST_F(TraceTriggerTest, TheReadsAfterTheTriggerFillTheRestOfTheView) {
    run(300ms);
    QLabel* name = window->lane(0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3),
                            name->mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(name, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_R);
    pulse(50ms, 5ms);
    run(1ms);
    ASSERT_TRUE(window->trigger().firedMs().has_value());
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    window->canvas()->installEventFilter(&counter);
    // Each millisecond's events handled as a live loop does, so each frame's drawing is seen.
    const auto live = [this](int ms) {
        for (int i = 0; i < ms; ++i) {
            timers.advance(1ms);
            QCoreApplication::processEvents();
        }
    };
    const auto quarter = static_cast<int>(span().width() * span().msPerPixel() / 4);
    live(quarter - 40);
    EXPECT_GE(counter.paints, (quarter - 40) / 33 - 1);
    live(100);
    counter.paints = 0;
    live(300);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_FALSE(span().following());
}

// A right click on a lane's name opens the same menu for that lane, and so does the name's "show
// menu" action for assistive technology, and a right click on the lane itself; No trigger clears
// the choice.
TEST_F(TraceTriggerTest, ARightClickOrTheAccessibleActionOnALanesNameSetsItsTrigger) {
    run(10ms);
    QLabel* name = window->lane(4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3),
                            name->mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(name, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_E);
    EXPECT_EQ(window->trigger().choice(4), TriggerEdge::Either);
    EXPECT_EQ(triggerState(), "Trigger armed: pin 6 D4 either edge");

    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(name)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The menu says whose trigger it sets, and which is chosen now.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name),
              "Trigger of pin 6 D4");
    const QList<QAction*> items = menu->actions();
    const auto checked = std::find_if(items.begin(), items.end(),
                                      [](const QAction* item) { return item->isChecked(); });
    ASSERT_NE(checked, items.end());
    EXPECT_EQ((*checked)->text(), "Stop at &either edge");
    QTest::keyClick(menu, Qt::Key_N);
    EXPECT_EQ(window->trigger().state(), TraceTrigger::State::Off);
    EXPECT_TRUE(triggerState().startsWith("No trigger")) << triggerState().toStdString();

    // A right click on a lane of the diagram opens that lane's menu and selects it.
    const QPoint onLane2(40, window->canvas()->lanes().laneTop(2) + 5);
    QContextMenuEvent onCanvas(QContextMenuEvent::Mouse, onLane2,
                               window->canvas()->mapToGlobal(onLane2));
    QCoreApplication::sendEvent(window->canvas(), &onCanvas);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_R);
    EXPECT_EQ(window->canvas()->selectedLane(), 2);
    EXPECT_EQ(triggerState(), "Trigger armed: pin 4 D2 rising");
}

} // namespace
