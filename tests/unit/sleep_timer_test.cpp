// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colors.h"
#include "ComboBox.h"
#include "PanelFixture.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "Timer.h"
#include "TrackBar.h"
#include "io.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr auto Minute = std::chrono::minutes(1);

class SleepTimer : public PanelTest {
protected:
    SleepTimer() {
        show();
        // The monitor's own ticks are not under test here.
        form->Timer1->setEnabled(false);
    }
    void arm() { click(form->SpeedButton3); }
    void disarm() { click(form->SpeedButton4); }
    bool closed() const { return !form->isVisible(); }
};

TEST_F(SleepTimer, SwitchesOffAndClosesWhenTheDelayHasPassed) {
    click(form->SpeedButton6);
    arm();
    EXPECT_TRUE(form->SpeedButton3->latched());
    EXPECT_FALSE(form->SpeedButton4->latched());
    EXPECT_EQ(form->SpinEdit1->color(), tk::clLime());
    forgetTraffic();
    advance(10 * Minute - 1ms);
    EXPECT_FALSE(closed());
    EXPECT_TRUE(port.ops.empty());
    advance(1ms);
    EXPECT_TRUE(closed());
    EXPECT_EQ(port.ops, std::vector<PortOp>{Wrote(io::ControlPort, io::PowerOff)});
}

TEST_F(SleepTimer, SwitchesOffWhateverThePowerButtonSays) {
    arm();
    forgetTraffic();
    advance(10 * Minute);
    EXPECT_EQ(port.writes(), std::vector<PortOp>{Wrote(io::ControlPort, io::PowerOff)});
    EXPECT_EQ(form->SpeedButton6->tag(), 0);
}

TEST_F(SleepTimer, ChangingTheMinutesWhileArmedRestartsTheCount) {
    arm();
    advance(5 * Minute);
    form->SpinEdit1->setFocus();
    QTest::keyClick(form->SpinEdit1, Qt::Key_Up);
    ASSERT_EQ(form->SpinEdit1->text(), "11");
    advance(11 * Minute - 1ms);
    EXPECT_FALSE(closed());
    advance(1ms);
    EXPECT_TRUE(closed());
}

TEST_F(SleepTimer, DisarmingDropsTheCount) {
    arm();
    advance(9 * Minute);
    disarm();
    EXPECT_EQ(form->SpinEdit1->color(), tk::clWindow());
    advance(3 * Minute);
    arm();
    advance(10 * Minute - 1ms);
    EXPECT_FALSE(closed());
    advance(1ms);
    EXPECT_TRUE(closed());
}

TEST_F(SleepTimer, PressingOnWhileArmedKeepsTheCountRunning) {
    arm();
    advance(6 * Minute);
    arm();
    EXPECT_TRUE(form->SpeedButton3->latched());
    advance(4 * Minute);
    EXPECT_TRUE(closed());
}

struct MinutesCase {
    QString text;
    std::int64_t delayMs;
};

class SleepMinutes : public SleepTimer, public ::testing::WithParamInterface<MinutesCase> {};

TEST_P(SleepMinutes, TheSpinTextGivesTheDelay) {
    form->SpinEdit1->setText(GetParam().text);
    EXPECT_EQ(form->Timer2->interval(), GetParam().delayMs);
}

INSTANTIATE_TEST_SUITE_P(SleepTimer, SleepMinutes,
                         ::testing::Values(MinutesCase{"11", 660'000}, MinutesCase{"1", 60'000},
                                           MinutesCase{"", 60'000}, MinutesCase{"-", 60'000},
                                           MinutesCase{"1.5", 60'000}, MinutesCase{"0", 60'000},
                                           MinutesCase{"-7", 60'000},
                                           MinutesCase{"999999", 59'999'940'000},
                                           MinutesCase{"5000000", 59'999'940'000},
                                           MinutesCase{"99999999999", 59'999'940'000},
                                           MinutesCase{"-99999999999", 60'000}));

// Found by the model fuzzer: with "0" typed in the spin edit, destroying the window moved the
// focus out of it and ran the handler of a window already half destroyed.
TEST_F(SleepTimer, ClosingTheWindowWithAnOutOfRangeDelayTypedRunsNoHandler) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::mouseClick(form->SpinEdit1, Qt::LeftButton);
    QTest::keyClick(form->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form->SpinEdit1, QStringLiteral("0"));
    bool raised = false;
    form->SpinEdit1->onChange.wrap(
        [&raised](QObject*, const tk::NotifyHandler&) { raised = true; });
    form->close();
    form.reset();
    EXPECT_FALSE(raised);
}

// Posts a key to a control as the window closes: a press the user made at that moment, still
// queued behind the close.
class KeyQueuedAtClose : public QObject {
public:
    KeyQueuedAtClose(QWidget* window, QWidget* control) : window_(window), control_(control) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Close)
            QCoreApplication::postEvent(
                control_, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
        return false;
    }

private:
    QWidget* window_;
    QWidget* control_;
};

// With the scan at its fastest and a delay of one minute, a scan step and a monitor tick fall
// due in the very millisecond the sleep timer switches off; a key is still queued. Nothing of
// the panel runs after the 0x3B.
TEST_F(PanelTest, NothingOfThePanelRunsOnceTheSleepTimerHasSwitchedOff) {
    show();
    QTest::keyClick(form->TrackBar2, Qt::Key_Home);
    QTest::mouseClick(form->SpinEdit1, Qt::LeftButton);
    QTest::keyClick(form->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form->SpinEdit1, QStringLiteral("1"));
    click(form->SpeedButton7);
    click(form->SpeedButton3);
    ASSERT_EQ(form->Timer3->interval(), 1);
    ASSERT_EQ(form->Timer2->interval(), 60'000);
    KeyQueuedAtClose queued(form.get(), form->TrackBar1);
    advance(Minute - 5ms);
    timers.advanceStepwise(10ms);
    QCoreApplication::processEvents();
    advance(1s);
    EXPECT_FALSE(form->isVisible());
    ASSERT_FALSE(port.ops.empty());
    EXPECT_EQ(port.ops.back(), Wrote(io::ControlPort, io::PowerOff));
    EXPECT_EQ(std::count(port.ops.begin(), port.ops.end(), Wrote(io::ControlPort, io::PowerOff)),
              1);
}

// Where the pointer presses to grip a slider's thumb.
QPoint thumbOf(QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

void dragThumb(QSlider* slider, int byPixels) {
    const QPoint from = thumbOf(slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, from);
    QTest::mouseMove(slider, from + QPoint(byPixels, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, from + QPoint(byPixels, 0));
}

void pickFromOpenList(QComboBox* box, int index) {
    // The list ignores a release that comes within a double-click time of its opening.
    const int doubleClickMs = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(0);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    QTest::mouseClick(
        box, Qt::LeftButton, {},
        box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box)
            .center());
    QCoreApplication::processEvents();
    QAbstractItemView* list = box->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(index, 0)).center());
    QApplication::setDoubleClickInterval(doubleClickMs);
}

// A control takes the focus when the mouse presses on it: dragging a slider's thumb or
// opening the station list leaves the spin edit, which pulls a typed 0 up to 1 minute, and the
// keys that follow go to the control the mouse took.
TEST_F(SleepTimer, TheMouseOnASliderOrTheStationListTakesTheFocusFromTheSpinEdit) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const std::function<void()> moves[] = {
        [this] { dragThumb(form->TrackBar1, 30); },
        [this] { dragThumb(form->TrackBar2, -10); },
        [this] { pickFromOpenList(form->ComboBox2, 2); },
    };
    QWidget* const takers[] = {form->TrackBar1, form->TrackBar2, form->ComboBox2};
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(form->SpinEdit1, Qt::LeftButton);
        QTest::keyClick(form->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->SpinEdit1, QStringLiteral("0"));
        ASSERT_EQ(form->SpinEdit1->text(), "0");
        moves[i]();
        EXPECT_EQ(QApplication::focusWidget(), takers[i]) << i;
        EXPECT_EQ(form->SpinEdit1->text(), "1") << i;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(form->SpinEdit1->text(), "1") << i;
        EXPECT_EQ(form->Timer2->interval(), 60'000) << i;
    }
    // Up after picking "Классик" went to the station list.
    EXPECT_EQ(form->ComboBox2->text(), "Мелодия");
}

TEST_F(SleepTimer, TheLongestDelayIsCountedExactly) {
    form->SpinEdit1->setText(QStringLiteral("999999"));
    arm();
    advance(std::chrono::milliseconds(59'999'940'000 - 1));
    EXPECT_FALSE(closed());
    advance(1ms);
    EXPECT_TRUE(closed());
}

TEST_F(SleepTimer, ANonNumberCountsAsOneMinute) {
    form->SpinEdit1->setText(QStringLiteral("-"));
    arm();
    advance(Minute);
    EXPECT_TRUE(closed());
}

} // namespace
