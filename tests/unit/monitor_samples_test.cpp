// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The monitor's reads as a stream: every listener gets each read with its port, byte and the
// tick's time, the display first; no other read is a sample and no listener adds port traffic.
#include "ComboBox.h"
#include "Edit.h"
#include "PanelFixture.h"
#include "QtPrinters.h"
#include "RecordToFile.h"
#include "SpeedButton.h"
#include "Timer.h"
#include "io.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// One sample as a listener met it. The defaulted equality lets a test compare whole vectors, so a
// wrong port, byte, time or order fails alike.
struct Seen {
    int port;
    int value;
    std::int64_t us;
    QString display; // the display's text as the listener saw it
    bool operator==(const Seen&) const = default;
};

// Lets a failed comparison print readable fields; it sits in the same namespace as the struct so
// that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << '{' << seen.port << ", " << seen.value << ", " << seen.us << " us, \""
               << seen.display.toStdString() << "\"}";
}

class MonitorSamples : public PanelTest {
protected:
    MonitorSamples() { show(); }

    // The listener holds a reference to the vector, so declare the vector before the subscription:
    // it is then destroyed after it. Reading Edit1 inside the callback is what shows whether the
    // display was updated before this listener ran.
    trace::Subscription watch(std::vector<Seen>& into) {
        return form->monitorSamples().listen([this, &into](const trace::MonitorSample& sample) {
            into.push_back(
                {sample.port, sample.value,
                 std::chrono::duration_cast<std::chrono::microseconds>(sample.time).count(),
                 form->Edit1->text()});
        });
    }

    // Selecting first makes the keys replace the old number instead of adding to it.
    void typePort(const QString& text) {
        form->ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(form->ComboBox1->lineEdit(), text);
    }
};

TEST_F(MonitorSamples, EveryListenerGetsEachReadAtItsTicksSlotAfterTheDisplay) {
    std::vector<Seen> first;
    std::vector<Seen> second;
    const trace::Subscription one = watch(first);
    const trace::Subscription two = watch(second);
    // Slots are counted from here in whole microseconds, whatever time the fixture has already
    // used.
    const std::int64_t start = timers.now() / 1us;
    port.setReading(io::DataPort, 5);
    advance(1ms);
    port.setReading(io::DataPort, 7);
    // The clock now stands at 2500 us, but the sample carries its slot, 2000.
    advance(1500us); // late: the tick keeps its slot
    // From 2500 to 5500 us the slots 3000, 4000 and 5000 fall due; one sample comes, stamped 5000.
    advance(3ms);    // two slots missed: one tick, at the last slot
    typePort(QStringLiteral("889"));
    port.setReading(io::StatusPort, 0x5F);
    // The clock reaches 6500 us, so the slot is 6000; 0x5F is shown in decimal as 95.
    advance(1ms);
    const std::vector<Seen> expected{{888, 5, start + 1000, "5"},
                                     {888, 7, start + 2000, "7"},
                                     {888, 7, start + 5000, "7"},
                                     {889, 0x5F, start + 6000, "95"}};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
}

TEST_F(MonitorSamples, MutesReadBackOfTheControlRegisterIsNoSample) {
    std::vector<Seen> seen;
    const trace::Subscription watching = watch(seen);
    forgetTraffic();
    click(form->SpeedButton5);
    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_FALSE(port.ops.empty());
    EXPECT_EQ(port.ops.front().port, io::ControlPort); // the read-back happened
    EXPECT_TRUE(seen.empty());
}

TEST_F(MonitorSamples, RecordingAddsNoPortTraffic) {
    QTemporaryDir dir;
    const RecordToFile record(form->monitorSamples(), dir.filePath(QStringLiteral("t.vcd")));
    forgetTraffic();
    port.setReading(io::DataPort, 1);
    advance(1ms);
    port.setReading(io::DataPort, 2);
    advance(1ms);
    // The exact list allows one read for each tick and nothing besides.
    EXPECT_EQ(port.ops, (std::vector<PortOp>{ReadOp(888, 1), ReadOp(888, 2)}));
}

TEST_F(MonitorSamples, TheMonitorsHandlerCannotBeReplacedAndKeepsWorking) {
    const auto another = [](QObject*) {};
    // The assignment itself throws; the tick below then shows that the first handler still runs.
    EXPECT_THROW(form->Timer1->onTimer = another, std::logic_error);
    port.setReading(io::DataPort, 42);
    advance(1ms);
    EXPECT_EQ(form->Edit1->text(), "42");
}

TEST(SampleStream, AFailingListenerKeepsNoSampleFromTheOthersAndItsErrorGoesOn) {
    trace::SampleStream stream;
    std::vector<int> calls;
    const trace::Subscription a = stream.listen([&](const auto&) { calls.push_back(1); });
    const trace::Subscription b = stream.listen([&](const auto&) {
        calls.push_back(2);
        throw std::runtime_error("listener failed");
    });
    const trace::Subscription c = stream.listen([&](const auto&) { calls.push_back(3); });
    // The second listener's exception reaches the caller only after the third has been called.
    EXPECT_THROW(stream.publish({888, 0, {}}), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST(SampleStream, AnEndedSubscriptionHearsNothingAndMayOutliveTheStream) {
    int heard = 0;
    // Declared outside the block so that it is destroyed after the stream.
    trace::Subscription kept;
    {
        trace::SampleStream stream;
        // Adds 100 where the other adds 1, so a call to the ended listener would show as 101.
        trace::Subscription ended = stream.listen([&](const auto&) { heard += 100; });
        kept = stream.listen([&](const auto&) { ++heard; });
        ended = trace::Subscription();
        stream.publish({888, 0, {}});
    }
    EXPECT_EQ(heard, 1);
}

} // namespace
