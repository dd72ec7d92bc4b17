// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Faults met while the real event loop runs: the clock here is the system's.
#include "ErrorReport.h"
#include "PanelFixture.h"
#include "RichEdit.h"
#include "SpeedButton.h"
#include "SystemTimers.h"
#include "Timer.h"
#include "TrackBar.h"
#include "io.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

class LiveWindow : public ::testing::Test {
protected:
    LiveWindow() { form->show(); }

    const std::unique_ptr<tk::TimerEngine> engine{tk::NewSystemTimerEngine()};
    tk::ScopedTimerEngine useEngine{*engine};
    ScopedRecordingPort port;
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
};

TEST_F(LiveWindow, TheSleepDelayPassingUnderAnErrorBoxStillSwitchesOffAndCloses) {
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    form->Timer2->setInterval(300);
    bool boxSeen = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&boxSeen] {
        boxSeen = boxSeen || qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    });
    watcher.start(10);
    tk::ErrorReport::show(QStringLiteral("RichEdit line insertion error"));
    // The give-up ends with the test: left to fire in a later test, its exit would end that
    // test's loop and, outside the application's own loop, every loop after it at once.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(20s);
    // Closing the main window ends the application's loop, the box's included.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(boxSeen);
    ASSERT_FALSE(port.writes().empty());
    EXPECT_EQ(port.writes().back(), Wrote(io::ControlPort, io::PowerOff));
}

// On the system's clock a scan step and a monitor tick may fall due in the same wake-up as the
// sleep timer's end; none of them, nor anything later, may reach the port after the 0x3B.
TEST_F(LiveWindow, NothingReachesThePortAfterTheSleepTimersPowerOff) {
    QTest::keyClick(form->TrackBar2, Qt::Key_Home);
    ASSERT_EQ(form->Timer3->interval(), 1);
    QTest::mouseClick(form->SpeedButton7, Qt::LeftButton);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    // A user's shortest delay is a minute; the test does not wait that long.
    form->Timer2->setInterval(300);
    ASSERT_TRUE(WaitUntil([this] { return !form->isVisible(); }, 20s));
    // The loop goes on, as it does for another window of the program or a box still open;
    // the closed panel stays still.
    RunEventLoop(50ms);
    ASSERT_FALSE(port.ops.empty());
    EXPECT_EQ(port.ops.back(), Wrote(io::ControlPort, io::PowerOff));
}

TEST_F(LiveWindow, ClosingWhileTheScanAndTheMonitorRunReleasesEverything) {
    form->CheckBox1->setChecked(true);
    form->TrackBar2->setPosition(1);
    QTest::mouseClick(form->SpeedButton7, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([this] { return form->TrackBar1->position() > 20; }, 20s));
    form->close();
    form.reset();
    QTest::qWait(50); // ticks that were due must find nothing left to run
    EXPECT_FALSE(port.writes().empty());
}

} // namespace
