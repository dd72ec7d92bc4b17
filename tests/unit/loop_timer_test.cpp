// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlibTimerEngine.h"
#include "SystemTimerEngine.h"
#include "SystemTimers.h"
#include "Timer.h"
#include "WidgetDriving.h"

#include <QAbstractEventDispatcher>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace std::chrono_literals;

// The wait ends at the earliest deadline to the nanosecond, and never later than glib's own.
TEST(GlibTimerEngine, CutsTheLoopsWaitAtTheEarliestDeadline) {
    struct Case {
        int glibMs;
        std::optional<tk::Nanos> wake;
        std::optional<tk::Nanos> wait;
    };
    const tk::Nanos now = 5s;
    const Case cases[] = {
        {-1, std::nullopt, std::nullopt},       // nothing due anywhere: wait for the descriptors
        {-1, now + 300us, 300us},               // a deadline a third of a millisecond away
        {1, now + 300us, 300us},                // glib's rounded-up millisecond cut short
        {5, now + 10ms, 5ms},                   // glib's own timeout comes first
        {0, now + 10ms, 0ms},                   // something is ready already
        {-1, now - 2ms, 0ms},                   // a deadline already past: at once
        {7, std::nullopt, 7ms},                 // no engine's deadline: glib's wait as it was
        {-1, now + 2500ms + 1ns, 2500ms + 1ns}, // seconds and nanoseconds apart
    };
    for (const Case& c : cases) {
        const std::optional<timespec> wait = tk::WaitBefore(c.glibMs, c.wake, now);
        ASSERT_EQ(wait.has_value(), c.wait.has_value()) << c.glibMs;
        if (wait) {
            EXPECT_EQ(std::chrono::seconds(wait->tv_sec) + tk::Nanos(wait->tv_nsec), *c.wait)
                << c.glibMs;
        }
    }
}

TEST(SystemTimers, WaitInsideGlibsLoopOnTheApplicationsThreadAndThroughATimerfdElsewhere) {
    if (!tk::GlibTimerEngine::CanRunHere())
        GTEST_SKIP() << "Qt runs a loop of its own here (QT_NO_GLIB), not glib's";
    const std::unique_ptr<tk::TimerEngine> here(tk::NewSystemTimerEngine());
    EXPECT_NE(dynamic_cast<tk::GlibTimerEngine*>(here.get()), nullptr);
    bool timerfdThere = false;
    std::unique_ptr<QThread> thread(QThread::create([&timerfdThere] {
        const std::unique_ptr<tk::TimerEngine> there(tk::NewSystemTimerEngine());
        timerfdThere = dynamic_cast<tk::SystemTimerEngine*>(there.get()) != nullptr;
    }));
    thread->start();
    thread->wait();
    EXPECT_TRUE(timerfdThere);
}

// Counts the loop's waits: a tick must cost one, and a timer far off none meanwhile.
class WaitCount : public QObject {
public:
    WaitCount() {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { ++count; });
    }
    int count = 0;
};

void runLoopFor(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

// Ends a loop that its test's own condition did not end in time. The timer goes with the
// scope: a QTimer::singleShot outlives the loop it was to quit, and when it falls due it wakes
// whatever loop runs then, a later test's count of waits included.
class GiveUp {
public:
    GiveUp(std::chrono::milliseconds after, QEventLoop& loop) {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(after);
    }

private:
    QTimer timer;
};

// The engine where it runs: in glib's loop, on the application's thread.
class GlibLoop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!tk::GlibTimerEngine::CanRunHere())
            GTEST_SKIP() << "Qt runs a loop of its own here (QT_NO_GLIB), not glib's";
    }

    tk::GlibTimerEngine engine;
};

TEST_F(GlibLoop, WakesTheLoopOnceATickAndNotWhileNothingIsDue) {
    QObject owner;
    tk::Timer everyMs(&owner, engine);
    everyMs.setInterval(1);
    int ticks = 0;
    QEventLoop loop;
    // The loop ends from the tick itself: a poll for the count would wake the loop on its own
    // timer, and under load, out of step with the ticks, would be counted as theirs.
    everyMs.onTimer = [&ticks, &loop](QObject*) {
        if (++ticks == 50)
            loop.quit();
    };
    tk::Timer everyMinute(&owner, engine);
    everyMinute.setInterval(60'000);
    everyMinute.onTimer = [](QObject*) {};
    {
        WaitCount waits;
        const GiveUp giveUp(10s, loop);
        loop.exec();
        ASSERT_EQ(ticks, 50);
        // A wait rounded down to glib's milliseconds would spin until each deadline.
        EXPECT_LE(waits.count, ticks + 10);
    }
    everyMs.setEnabled(false);
    WaitCount waits;
    runLoopFor(300ms);
    EXPECT_LE(waits.count, 3);
}

// A handler that opens a modal box runs a loop of its own; the timers tick on beneath it, the
// one whose handler opened it included.
TEST_F(GlibLoop, TicksGoOnInALoopOpenedByATick) {
    QObject owner;
    tk::Timer timer(&owner, engine);
    timer.setInterval(1);
    int ticks = 0;
    int ticksInside = 0;
    bool inside = false;
    timer.onTimer = [&](QObject*) {
        ++ticks;
        if (inside) {
            ++ticksInside;
            return;
        }
        inside = true;
        QEventLoop box;
        const GiveUp giveUp(2s, box);
        const std::unique_ptr<tk::Timer> closing(new tk::Timer(&owner, engine));
        closing->setInterval(1);
        closing->onTimer = [&](QObject*) {
            if (ticksInside >= 20)
                box.quit();
        };
        box.exec();
        inside = false;
    };
    ASSERT_TRUE(WaitUntil([&ticksInside] { return ticksInside >= 20; }, 10s));
    EXPECT_GE(ticks, 21);
}

// What a tick's handler deletes later goes as after any Qt event: beneath a dialog a click
// opened, at once, not only once the dialog is closed.
TEST_F(GlibLoop, WhatATickDeletesLaterGoesWhileADialogIsOpen) {
    QPushButton button;
    tk::Timer timer(&button, engine);
    timer.setInterval(1);
    timer.setEnabled(false);
    QPointer<QObject> doomed = new QObject;
    timer.onTimer = [&](QObject*) {
        timer.setEnabled(false);
        doomed->deleteLater();
    };
    bool goneWhileOpen = false;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        QDialog dialog;
        QDeadlineTimer giveUp(2s);
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &dialog, [&] {
            if (!doomed || giveUp.hasExpired())
                dialog.reject();
        });
        watch.start(1);
        timer.setEnabled(true);
        dialog.exec();
        goneWhileOpen = doomed.isNull();
    });
    bool closed = false;
    // The click comes as the user's does, from the program's running loop.
    QTimer::singleShot(0, &button, [&] {
        QTest::mouseClick(&button, Qt::LeftButton);
        closed = true;
    });
    ASSERT_TRUE(WaitUntil([&closed] { return closed; }, 10s));
    EXPECT_TRUE(goneWhileOpen);
}

} // namespace
