// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The hot functions one at a time: the port text conversion, one monitor tick, one scan step,
// one log append at a given fill, the trace's columns of a full recording on one screen, a full
// recording saved as VCD, one read into the live recording's dump, the trigger's look at each
// read and the longest search for an edge, and a Power press on the device way when the disk is
// slow.
#include "ChangeBlocks.h"
#include "FakeSystemCalls.h"
#include "FallbackPort.h"
#include "KeptWrites.h"
#include "LaneColumns.h"
#include "LaneDrawing.h"
#include "LaneEdges.h"
#include "LiveVcd.h"
#include "ManualTimerEngine.h"
#include "PortAccess.h"
#include "RichEdit.h"
#include "SentColumns.h"
#include "SimulatedReceiver.h"
#include "SpeedButton.h"
#include "StrToInt.h"
#include "Timer.h"
#include "TraceTrigger.h"
#include "Unit1.h"
#include "VcdFormat.h"
#include "io.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The main window on a simulated receiver and a manual clock.
struct Panel {
    io::SimulatedReceiver receiver;
    io::ScopedPortBackend useReceiver{receiver};
    tk::ManualTimerEngine timers;
    tk::ScopedTimerEngine useTimers{timers};
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
};

void StrToInt(benchmark::State& state, const char* text) {
    const QString portText = QString::fromLatin1(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(tk::TryStrToInt(portText));
}
BENCHMARK_CAPTURE(StrToInt, decimal, "888");
BENCHMARK_CAPTURE(StrToInt, hex, "0x378");
BENCHMARK_CAPTURE(StrToInt, rejected, "88z");

// A tick whose port value stays: conversion, one read, one comparison.
void MonitorTickSteady(benchmark::State& state) {
    Panel panel;
    for (auto _ : state)
        panel.timers.advance(1ms);
}
BENCHMARK(MonitorTickSteady);

// A tick that finds a new value each time and logs it, with the log kept from filling up.
void MonitorTickLogging(benchmark::State& state) {
    Panel panel;
    panel.form->CheckBox1->setChecked(true);
    panel.form->Timer1->setEnabled(false);
    int value = 0;
    for (auto _ : state) {
        panel.receiver.write(io::DataPort, static_cast<std::uint8_t>(++value));
        panel.form->Timer1Timer(panel.form->Timer1);
        if (panel.form->RichEdit1->length() > 60'000) {
            state.PauseTiming();
            panel.form->RichEdit1->clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(MonitorTickLogging);

// One scan step: the slider moved, the byte sent, the gauge set.
void ScanStep(benchmark::State& state) {
    Panel panel;
    panel.form->Timer1->setEnabled(false);
    for (auto _ : state)
        panel.form->Timer3Timer(panel.form->Timer3);
}
BENCHMARK(ScanStep);

// One data line appended to a log already holding state.range(0) lines.
void LogAppend(benchmark::State& state) {
    Panel panel;
    const QString line = QStringLiteral("09:05:07   data  255");
    for (int i = 0; i < state.range(0); ++i)
        panel.form->RichEdit1->addLine(line);
    for (auto _ : state)
        panel.form->RichEdit1->addLineOrCount(line);
}
BENCHMARK(LogAppend)->Arg(100)->Arg(1000)->Arg(3000)->Iterations(100);

// A full recording: an hour of bit 0 toggling every millisecond, made once.
const trace::Recording& HourOfToggles() {
    static const trace::Recording hour = [] {
        trace::Recording recording;
        for (std::int64_t ms = 0; ms < 3'600'000; ++ms)
            recording.add({888, static_cast<std::uint8_t>(ms & 1), std::chrono::milliseconds(ms)});
        return recording;
    }();
    return hour;
}

// The columns of a frame showing the whole of a full recording (an hour of a line toggling
// every millisecond) on 600 columns: read from the blocks' summaries (1), or change by change
// (0), as the trace window would at each frame.
void TraceColumnsWholeHour(benchmark::State& state) {
    const trace::Recording& hour = HourOfToggles();
    traceview::ChangeBlocks blocks;
    if (state.range(0) != 0)
        blocks.catchUp(hour);
    const double msPerColumn = static_cast<double>(hour.endMs()) / 600;
    for (auto _ : state)
        benchmark::DoNotOptimize(traceview::ColumnsOf(hour, blocks, 0, msPerColumn, 600));
}
BENCHMARK(TraceColumnsWholeHour)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The level lines of a frame's eight lanes on 600 columns of a whole hour's toggling, as the
// monitored lanes draw them: the work the canvas does at each frame once it has its columns.
void TraceLevelLines(benchmark::State& state) {
    const trace::Recording& hour = HourOfToggles();
    traceview::ChangeBlocks blocks;
    blocks.catchUp(hour);
    const std::vector<traceview::Column> columns =
        traceview::ColumnsOf(hour, blocks, 0, static_cast<double>(hour.endMs()) / 600, 600);
    const auto own = [](const traceview::Column& column) { return column.readFrom(888); };
    for (auto _ : state) {
        QList<QLine> lines;
        for (int lane = 0; lane < 8; ++lane)
            traceview::AddLevelLines(lines, columns, static_cast<std::uint8_t>(1U << lane),
                                     lane * 28 + 5, lane * 28 + 23, own);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(TraceLevelLines)->Unit(benchmark::kMicrosecond);

// The sent lanes' columns of a frame showing the whole of an hour's scan at its fastest (a
// tuning byte every millisecond) after one Power press, on 600 columns: the data register's
// group and the control register's, as the trace window draws them at each frame: from the
// blocks' summaries (1), or write by write (0).
void SentColumnsWholeHour(benchmark::State& state) {
    static const trace::Recording hour = [] {
        trace::Recording recording;
        recording.add({888, 0, std::chrono::milliseconds(0)});
        recording.addSent({890, 0x3A, std::chrono::milliseconds(0)});
        for (std::int64_t ms = 1; ms < 3'600'000; ++ms)
            recording.addSent(
                {888, static_cast<std::uint8_t>(ms & 0xFF), std::chrono::milliseconds(ms)});
        return recording;
    }();
    traceview::SentBlocks blocks;
    if (state.range(0) != 0)
        blocks.catchUp(hour);
    const double msPerColumn = static_cast<double>(hour.endMs()) / 600;
    for (auto _ : state)
        for (const std::uint16_t port : {888, 890})
            benchmark::DoNotOptimize(
                traceview::SentColumnsOf(hour, blocks, port, 0, msPerColumn, 600));
}
BENCHMARK(SentColumnsWholeHour)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A full recording (an hour of a line toggling every millisecond) saved as a value change dump
// into memory: the work at close, without the disk.
void SaveVcdWholeHour(benchmark::State& state) {
    trace::Recording hour;
    for (std::int64_t ms = 0; ms < 3'600'000; ++ms)
        hour.add({888, static_cast<std::uint8_t>(ms & 1), std::chrono::milliseconds(ms)});
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        trace::WriteVcd(hour, out);
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(SaveVcdWholeHour)->Unit(benchmark::kMillisecond)->Iterations(3);

// One read of a line toggling every millisecond into --record -'s dump, with the dump taken
// at the screen's pace (each 33rd read): what the live recording adds to a tick.
void LiveVcdRead(benchmark::State& state) {
    trace::LiveVcd live(trace::GapLevels::Unknown);
    std::int64_t ms = 0;
    for (auto _ : state) {
        live.add({888, static_cast<std::uint8_t>(ms & 1), std::chrono::milliseconds(ms)});
        if (++ms % 33 == 0)
            benchmark::DoNotOptimize(live.take());
    }
}
BENCHMARK(LiveVcdRead);

// One read recorded and looked at by the trace window's trigger, a line toggling at each read:
// no lane waiting (0), or another lane waiting for an edge that never comes (1), the trigger's
// cost at every read while armed.
void TriggerWatchingEachRead(benchmark::State& state) {
    trace::Recording recording;
    traceview::TraceTrigger trigger;
    if (state.range(0) != 0)
        trigger.choose(7, traceview::TriggerEdge::Either, recording);
    std::int64_t ms = 0;
    for (auto _ : state) {
        recording.add({888, static_cast<std::uint8_t>(ms & 1), std::chrono::milliseconds(ms)});
        ++ms;
        benchmark::DoNotOptimize(trigger.watch(recording));
    }
}
BENCHMARK(TriggerWatchingEachRead)->Arg(0)->Arg(1);

// Ctrl+Right on a lane that never changes, through an hour of another line toggling every
// millisecond: the longest search for the next edge a key can ask for.
void NextEdgeThroughAnHour(benchmark::State& state) {
    const trace::Recording& hour = HourOfToggles();
    for (auto _ : state)
        benchmark::DoNotOptimize(traceview::NextEdge(hour, 7, 0));
}
BENCHMARK(NextEdgeThroughAnHour)->Unit(benchmark::kMillisecond);

// A disk that takes 50 ms to replace a file, as a busy one may for its sync.
class SlowDisk : public FakeSystemCalls {
public:
    int replaceFile(const char* path, const std::string& bytes) override {
        std::this_thread::sleep_for(50ms);
        return FakeSystemCalls::replaceFile(path, bytes);
    }
};

// One press of Power on the device way, as the window's thread spends it: the control byte sent
// and the lines handed over to be kept on that slow disk, by the writer's own thread.
void PowerPressSlowDisk(benchmark::State& state) {
    SlowDisk calls;
    calls.openResult = FakeSystemCalls::DeviceFd;
    calls.variables["HOME"] = "/home/ann";
    io::FallbackPort port(
        io::OpenChosenAccess(calls, {io::PortWay::Parport, io::ParportPath}).backend);
    io::ScopedPortBackend usePort(port);
    tk::ManualTimerEngine timers;
    tk::ScopedTimerEngine useTimers(timers);
    TForm1 form;
    for (auto _ : state) {
        form.SpeedButton6Click(form.SpeedButton6);
        // Each press meets a writer with nothing left to do, as presses a second apart do.
        state.PauseTiming();
        io::SettleKeptWrites();
        state.ResumeTiming();
    }
}
BENCHMARK(PowerPressSlowDisk)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
