// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The real window under full load for a while: the monitor on a port that changes on every
// tick with logging on, the scan at speed 1 and the sleep timer armed far ahead. Runs for
// DORVIKEL_SOAK_SECONDS (30 by default; `make soak` runs ten minutes). The rate of ticks and
// the longest gap between them are printed as figures and never checked: they follow the
// machine's load, not the program.
#include "PanelFixture.h"
#include "RichEdit.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "SystemTimers.h"
#include "Timer.h"
#include "TrackBar.h"

#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Nothing when the kernel does not tell it.
std::optional<long> residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return std::nullopt;
}

bool builtWithAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

TEST(Soak, HoldsUpUnderFullLoad) {
    const int seconds = qEnvironmentVariableIsSet("DORVIKEL_SOAK_SECONDS")
                            ? qEnvironmentVariableIntValue("DORVIKEL_SOAK_SECONDS")
                            : 30;
    const std::unique_ptr<tk::TimerEngine> engine(tk::NewSystemTimerEngine());
    tk::ScopedTimerEngine useEngine(*engine);
    ScopedRecordingPort port;
    CapturedErrors errors;
    TForm1 form;
    form.show();

    // The scan changes the data register every millisecond and the monitor watches it.
    form.CheckBox1->setChecked(true);
    form.TrackBar2->setPosition(1);
    form.SpinEdit1->setValue(999999);
    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    QTest::mouseClick(form.SpeedButton7, Qt::LeftButton);

    std::int64_t ticks = 0;
    tk::Nanos last = engine->now();
    tk::Nanos longestGap{0};
    const trace::Subscription watching =
        form.monitorSamples().listen([&](const trace::MonitorSample&) {
            const tk::Nanos now = engine->now();
            longestGap = std::max(longestGap, now - last);
            last = now;
            ++ticks;
            port.ops.clear(); // the recording itself must not grow
        });

    ASSERT_TRUE(WaitUntil([&] { return form.RichEdit1->noticeShown(); }, 60s));
    RunEventLoop(1s); // let allocations settle once the log is full
    // The memory is what this test judges: without the kernel's word, it has judged nothing.
    const std::optional<long> fullKiB = residentKiB();
    ASSERT_TRUE(fullKiB) << "the resident memory cannot be read from /proc/self/status";
    const std::int64_t ticksAtFull = ticks;
    const int leftOutAtFull = form.RichEdit1->linesLeftOut();
    RunEventLoop(std::chrono::seconds(seconds));
    const std::optional<long> endKiB = residentKiB();
    ASSERT_TRUE(endKiB) << "the resident memory cannot be read from /proc/self/status";
    const std::int64_t ticksAtEnd = ticks;

    std::printf("soak: %d s; figures, not checks: %lld monitor ticks after the log filled "
                "(%.0f per second), longest gap between ticks %.2f ms; resident memory %ld "
                "KiB when full, %ld KiB at the end (growth %ld KiB), %d data lines left out\n",
                seconds, static_cast<long long>(ticksAtEnd - ticksAtFull),
                (ticksAtEnd - ticksAtFull) / static_cast<double>(seconds), longestGap.count() / 1e6,
                *fullKiB, *endKiB, *endKiB - *fullKiB, form.RichEdit1->linesLeftOut());
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
    EXPECT_TRUE(form.isVisible());
    // The monitor kept reading and the full log kept counting, and both still do at the end:
    // a monitor that stalled on the way would tick no more.
    EXPECT_GT(form.RichEdit1->linesLeftOut(), leftOutAtFull);
    EXPECT_TRUE(WaitUntil([&] { return ticks > ticksAtEnd; }, 60s));
    // AddressSanitizer's quarantine keeps freed memory on purpose: memory is judged without it.
    if (!builtWithAddressSanitizer()) {
        EXPECT_LE(*endKiB - *fullKiB, 1024);
    }
}

} // namespace
