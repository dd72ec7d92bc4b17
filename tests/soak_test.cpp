// The real window under full load for a while: the monitor on a port that changes on every
// tick with logging on, the scan at speed 1 and the sleep timer armed far ahead. Runs for
// DORVIKEL_SOAK_SECONDS (30 by default; `make soak` runs ten minutes).
#include "PanelFixture.h"
#include "RichEdit.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "SystemTimerEngine.h"
#include "Timer.h"
#include "TrackBar.h"

#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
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
    tk::SystemTimerEngine engine;
    tk::ScopedTimerEngine useEngine(engine);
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
    tk::Nanos last = engine.now();
    tk::Nanos longestGap{0};
    const trace::Subscription watching =
        form.monitorSamples().listen([&](const trace::MonitorSample&) {
            const tk::Nanos now = engine.now();
            longestGap = std::max(longestGap, now - last);
            last = now;
            ++ticks;
            port.ops.clear(); // the recording itself must not grow
        });

    ASSERT_TRUE(WaitUntil([&] { return form.RichEdit1->noticeShown(); }, 60s));
    RunEventLoop(1s); // let allocations settle once the log is full
    const long fullKiB = residentKiB();
    const std::int64_t ticksAtFull = ticks;
    RunEventLoop(std::chrono::seconds(seconds));
    const long endKiB = residentKiB();

    std::printf("soak: %d s, %lld monitor ticks after the log filled (%.0f per second), "
                "longest gap between ticks %.2f ms, resident memory %ld KiB when full, "
                "%ld KiB at the end (growth %ld KiB), %d data lines left out\n",
                seconds, static_cast<long long>(ticks - ticksAtFull),
                (ticks - ticksAtFull) / static_cast<double>(seconds), longestGap.count() / 1e6,
                fullKiB, endKiB, endKiB - fullKiB, form.RichEdit1->linesLeftOut());
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
    EXPECT_TRUE(form.isVisible());
    EXPECT_GT(ticks - ticksAtFull, seconds * 100); // the monitor kept running
    // AddressSanitizer's quarantine keeps freed memory on purpose: memory is judged without it.
    if (!builtWithAddressSanitizer()) {
        EXPECT_LE(endKiB - fullKiB, 1024);
    }
}

} // namespace
