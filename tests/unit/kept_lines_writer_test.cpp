// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept control lines are written off the window's thread: a press of Power or MUTE on the
// device way returns, and the monitor goes on ticking, while the disk still holds the write;
// the presses made meanwhile become one write of the newest lines.
#include "ErrorReport.h"
#include "FakeSystemCalls.h"
#include "FallbackPort.h"
#include "KeptWrites.h"
#include "ManualTimerEngine.h"
#include "PortAccess.h"
#include "Remarks.h"
#include "SpeedButton.h"
#include "Unit1.h"
#include "WidgetDriving.h"
#include "io.h"

#include <QTest>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

constexpr const char* Kept = "/home/ann/.local/state/dorvikel/dev-parport0.control";

// A disk whose replace of a file waits until the test lets it go. A replace on the test's own
// thread, the window's, is not held (nothing would let it go) but counted.
class HeldDisk : public FakeSystemCalls {
public:
    int replaceFile(const char* path, const std::string& bytes) override {
        {
            std::unique_lock lock(mutex_);
            if (std::this_thread::get_id() == window_) {
                ++onTheWindowsThread_;
                changed_.notify_all();
            } else {
                ++begun_;
                changed_.notify_all();
                changed_.wait(lock, [this] { return released_; });
            }
        }
        return FakeSystemCalls::replaceFile(path, bytes);
    }

    // Whether the first replace began off the window's thread; the bound only keeps a fault
    // from hanging the test.
    bool begunOffTheWindowsThread() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 10s, [this] { return begun_ > 0 || onTheWindowsThread_ > 0; });
        return begun_ > 0;
    }
    void release() {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }
    int onTheWindowsThread() {
        const std::lock_guard lock(mutex_);
        return onTheWindowsThread_;
    }

private:
    const std::thread::id window_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::condition_variable changed_;
    int begun_ = 0;
    bool released_ = false;
    int onTheWindowsThread_ = 0;
};

class KeptLinesWriter : public ::testing::Test {
protected:
    KeptLinesWriter() {
        calls.openResult = FakeSystemCalls::DeviceFd;
        calls.variables["HOME"] = "/home/ann";
        calls.control = 0x0C;
        port.emplace(io::OpenChosenAccess(calls, {io::PortWay::Parport, io::ParportPath}).backend);
        use.emplace(*port);
        form = std::make_unique<TForm1>();
        form->show();
    }
    ~KeptLinesWriter() override {
        calls.release();
        form.reset();
        use.reset();
        port.reset();
    }

    std::vector<std::string> replaces() const {
        std::vector<std::string> found;
        for (const std::string& call : calls.calls)
            if (call.rfind("replace", 0) == 0)
                found.push_back(call);
        return found;
    }
    std::size_t reads() const {
        return std::count_if(calls.calls.begin(), calls.calls.end(),
                             [](const std::string& call) { return call.rfind("PPR", 0) == 0; });
    }

    HeldDisk calls;
    tk::ManualTimerEngine timers;
    tk::ScopedTimerEngine useTimers{timers};
    CapturedErrors errors;
    io::ScopedRemarker remarks{[](const std::string&) {}};
    std::optional<io::FallbackPort> port;
    std::optional<io::ScopedPortBackend> use;
    std::unique_ptr<TForm1> form;
};

TEST_F(KeptLinesWriter, APressNeverWaitsForTheDiskAndABurstIsOneWriteOfTheNewest) {
    QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);
    ASSERT_TRUE(calls.begunOffTheWindowsThread())
        << "no write of the lines began off the window's thread";
    EXPECT_EQ(calls.control, 0x0A) << "the press did not reach the port";

    const std::size_t readsBefore = reads();
    timers.advance(5ms);
    EXPECT_GT(reads(), readsBefore) << "the monitor did not tick while the disk held the write";

    // MUTE on, off, on again, then Power off.
    for (tk::SpeedButton* button :
         {form->SpeedButton5, form->SpeedButton5, form->SpeedButton5, form->SpeedButton6})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(calls.control, 0x0B);

    calls.release();
    io::SettleKeptWrites();
    EXPECT_EQ(calls.onTheWindowsThread(), 0);
    EXPECT_THAT(replaces(), ElementsAre(std::string("replace ") + Kept + " 0x0A\n",
                                        std::string("replace ") + Kept + " 0x0B\n"));
    EXPECT_EQ(calls.files[Kept], "0x0B\n");
    EXPECT_EQ(errors.messages, QStringList());
}

} // namespace
