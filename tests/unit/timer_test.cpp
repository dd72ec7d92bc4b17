// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Error.h"
#include "ErrorReport.h"
#include "ManualTimerEngine.h"
#include "SystemTimerEngine.h"
#include "Timer.h"
#include "WidgetDriving.h"

#include <QEvent>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A timer on a manual clock that records when it ticks, unless a test handles its ticks
// otherwise: the timer's own event takes one handler only.
class TimerTest : public ::testing::Test {
protected:
    TimerTest() {
        timer.onTimer = [this](QObject* sender) {
            EXPECT_EQ(sender, &timer);
            handleTick(sender);
        };
    }

    tk::ManualTimerEngine engine;
    QObject owner;
    tk::Timer timer{&owner, engine};
    std::vector<std::int64_t> ticks;
    tk::NotifyHandler handleTick = [this](QObject*) { ticks.push_back(engine.now() / 1ms); };
};

TEST_F(TimerTest, TicksOncePerInterval) {
    timer.setInterval(100);
    engine.advanceStepwise(450ms);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200, 300, 400}));
}

TEST_F(TimerTest, SettingTheSameValuesDoesNotRestartTheCount) {
    timer.setInterval(100);
    engine.advance(60ms);
    timer.setEnabled(true);
    timer.setInterval(100);
    engine.advanceStepwise(40ms);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100}));
}

TEST_F(TimerTest, ARealChangeRestartsTheCount) {
    timer.setInterval(100);
    engine.advance(50ms);
    timer.setInterval(200);
    engine.advanceStepwise(300ms);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{250}));

    timer.setEnabled(false);
    engine.advance(10ms);
    timer.setEnabled(true);
    engine.advanceStepwise(250ms);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{250, 560}));
}

TEST_F(TimerTest, ADisabledTimerOrAZeroIntervalRaisesNoTicks) {
    timer.setEnabled(false);
    engine.advanceStepwise(5s);
    timer.setEnabled(true);
    timer.setInterval(0);
    engine.advanceStepwise(5s);
    EXPECT_TRUE(ticks.empty());
    EXPECT_FALSE(engine.nextWake().has_value());
}

TEST_F(TimerTest, ALateTickIsDeliveredOnceAndTheScheduleHolds) {
    timer.setInterval(100);
    engine.advance(1050ms);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1050}));
    engine.advanceStepwise(100ms);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1050, 1100}));
}

TEST_F(TimerTest, CountsTheLongestSleepDelayExactly) {
    constexpr std::int64_t longest = 999'999LL * 60'000; // more than 32 bits of milliseconds
    timer.setInterval(longest);
    engine.advance(std::chrono::milliseconds(longest - 1));
    EXPECT_TRUE(ticks.empty());
    engine.advance(1ms);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{longest}));
}

// The monitor's samples carry this time: a late tick keeps its slot's, and slots skipped show
// as a step of more than one interval.
TEST_F(TimerTest, ATicksTimeIsItsSlotEvenWhenLate) {
    std::vector<std::int64_t> slotTimes;
    handleTick = [this, &slotTimes](QObject*) { slotTimes.push_back(timer.tickTime() / 1ms); };
    timer.setInterval(10);
    engine.advance(15ms); // five late
    engine.advance(37ms); // at 52: the slots at 20, 30 and 40 missed
    engine.advanceStepwise(10ms);
    EXPECT_EQ(slotTimes, (std::vector<std::int64_t>{10, 50, 60}));
}

TEST_F(TimerTest, AnIntervalBeyondTheClocksRangeNeverOverflows) {
    timer.setInterval(INT64_MAX);
    engine.advance(std::chrono::hours(24 * 365 * 100));
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerTest, AHandlersErrorGoesToTheReportAndTheTimerGoesOn) {
    CapturedErrors errors;
    timer.setInterval(10);
    handleTick = [](QObject*) { throw tk::Error(QStringLiteral("boom")); };
    engine.advanceStepwise(30ms);
    EXPECT_EQ(errors.messages, (QStringList{"boom", "boom", "boom"}));
}

class RecordingNotice : public tk::ErrorNotice {
public:
    void showError(const QString& message) override { events << "show " + message; }
    void clearError() override { events << "clear"; }
    QStringList events;
};

TEST_F(TimerTest, WithANoticeErrorsGoThereAndTheFirstSuccessClearsIt) {
    CapturedErrors errors;
    RecordingNotice notice;
    bool failing = true;
    timer.setInterval(10);
    timer.setErrorNotice(&notice);
    handleTick = [&failing](QObject*) {
        if (failing)
            throw tk::Error(QStringLiteral("bad"));
    };
    engine.advanceStepwise(20ms);
    failing = false;
    engine.advanceStepwise(10ms);
    EXPECT_EQ(notice.events, (QStringList{"show bad", "show bad", "clear"}));
    EXPECT_TRUE(errors.messages.isEmpty());
}

TEST_F(TimerTest, AHandlerMayDeleteAnotherDueTimer) {
    auto* other = new tk::Timer(&owner, engine);
    int otherTicks = 0;
    other->setInterval(100);
    other->onTimer = [&otherTicks](QObject*) { ++otherTicks; };
    timer.setInterval(100);
    handleTick = [&other](QObject*) { delete std::exchange(other, nullptr); };
    engine.advance(100ms);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(otherTicks, 0);
}

struct StopCase {
    const char* name;
    std::function<void(tk::Timer&)> stop;
};

class TimerStoppedByAnother : public TimerTest, public ::testing::WithParamInterface<StopCase> {};

// Both timers fall due in one dispatch; the earlier one's handler stops the later one, which
// must neither tick then nor ever again.
TEST_P(TimerStoppedByAnother, InTheSameDispatchNeverTicksAgain) {
    tk::Timer other(&owner, engine);
    int otherTicks = 0;
    other.setInterval(100);
    other.onTimer = [&otherTicks](QObject*) { ++otherTicks; };
    timer.setInterval(99);
    handleTick = [&other](QObject*) { GetParam().stop(other); };
    engine.advance(100ms);
    engine.advanceStepwise(1s);
    EXPECT_EQ(otherTicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Timer, TimerStoppedByAnother,
    ::testing::Values(StopCase{"IntervalZero", [](tk::Timer& t) { t.setInterval(0); }},
                      StopCase{"IntervalNegative", [](tk::Timer& t) { t.setInterval(-1); }},
                      StopCase{"Disabled", [](tk::Timer& t) { t.setEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, AHandlerThatStopsItsOwnTimerStopsIt) {
    timer.setInterval(10);
    handleTick = [this](QObject*) {
        ticks.push_back(0);
        timer.setEnabled(false);
    };
    engine.advanceStepwise(100ms);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST(SystemTimerEngine, DeliversTicksFromTheEventLoop) {
    tk::SystemTimerEngine engine;
    QObject owner;
    tk::Timer timer(&owner, engine);
    int ticks = 0;
    timer.setInterval(1);
    timer.onTimer = [&ticks](QObject*) { ++ticks; };
    EXPECT_TRUE(WaitUntil([&ticks] { return ticks >= 5; }, 10s));
}

// The engine's timerfd keeps the period of the timer it was armed for, so that the monitor's
// steady ticks need no new arming; once that timer stops, the loop must not go on being woken
// at its period: here the 1 ms timer is armed from nothing, then stops, a minute's timer alone
// is left, and nothing is due for the whole wait.
TEST(SystemTimerEngine, AStoppedTimersPeriodNoLongerWakesTheLoop) {
    tk::SystemTimerEngine engine;
    QObject owner;
    tk::Timer everyMs(&owner, engine);
    everyMs.setEnabled(false);
    everyMs.setInterval(1);
    everyMs.setEnabled(true);
    int ticks = 0;
    everyMs.onTimer = [&ticks](QObject*) { ++ticks; };
    tk::Timer everyMinute(&owner, engine);
    everyMinute.setInterval(60'000);
    everyMinute.onTimer = [](QObject*) {};
    ASSERT_TRUE(WaitUntil([&ticks] { return ticks >= 5; }, 10s));

    everyMs.setEnabled(false);
    class CountWakeUps : public QObject {
    public:
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::SockAct ? 1 : 0;
            return false;
        }
    } wakeUps;
    auto* notifier = engine.findChild<QSocketNotifier*>();
    ASSERT_NE(notifier, nullptr);
    notifier->installEventFilter(&wakeUps);
    QEventLoop loop;
    QTimer::singleShot(300ms, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_LE(wakeUps.count, 1);
}

// With no descriptor left to the process, the engine cannot exist: it says so in words the
// start-up can show, instead of an error that nothing catches.
TEST(SystemTimerEngine, ExplainsWhenNoDescriptorIsLeft) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' own checks open descriptors too, and fail without them";
#endif
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    const int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit exhausted = before;
    exhausted.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &exhausted), 0);
    std::string message;
    try {
        tk::SystemTimerEngine engine;
    } catch (const tk::Error& error) {
        message = error.what();
    }
    setrlimit(RLIMIT_NOFILE, &before);
    const std::string reason = std::strerror(EMFILE);
    EXPECT_EQ(message, "The panel's timer could not be created (" + reason +
                           "). Close some programs, or raise the limit of open files (ulimit -n), "
                           "and start it again.");
}

} // namespace
