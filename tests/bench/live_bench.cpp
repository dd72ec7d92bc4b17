// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The real window for a fixed time, one phase per run, each figure printed as "name value":
//   monitor  ticks per second of Timer1 and of a bare 1 ms QTimer, and the CPU it costs; then
//            again as the direct way runs it (the simulated receiver standing in for the port
//            instructions on 888 to 890 in the window's process, the port server around it for
//            any other port), with the CPU of both processes; and with the trace window open;
//            each row of the monitor just after the floor (dorvikel_floor, beside this program)
//            measured over the same span
//   scan     band-scan steps per second at speed 1 with the monitor running, and the CPU
//   log      the cost of each data line while a port changing on every tick fills the log
//   startup-panel, startup-empty, startup-label  time from the start of the process to the
//            first paint of the panel, of an empty QWidget window, or of a window of one label
//   memory   peak resident memory once the log is full
//   dialog-save, dialog-ports, dialog-trace  the monitor's ticks missed while "Save..." of the
//            trace window, the port box's list or the trace window opens, each the first time in
//            a new window and then again, beside the ticks missed over the same span with
//            nothing opened; the trace window made ahead, as the program does after its first
//            paint, and what making it costs
//   dialog-save-portal  the same for "Save..." with a file chooser portal on a bus of the
//            benchmark's own, a process of its own (this program as `fake-portal ADDRESS`)
//            answering each question with a cancel after 200 ms
#include "ComboBox.h"
#include "Edit.h"
#include "FakePortal.h"
#include "PortServer.h"
#include "PrivateBus.h"
#include "Recording.h"
#include "RichEdit.h"
#include "SimulatedReceiver.h"
#include "SpeedButton.h"
#include "SystemCalls.h"
#include "SystemTimers.h"
#include "Timer.h"
#include "TraceWindow.h"
#include "TrackBar.h"
#include "Unit1.h"
#include "WindowPorts.h"
#include "io.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A receiver whose data register reads a new value every time, as a port changing on every
// tick of the monitor would.
class ChangingPort : public io::PortBackend {
public:
    std::uint8_t read(std::uint16_t) override { return ++value_; }
    void write(std::uint16_t, std::uint8_t) override {}

private:
    std::uint8_t value_ = 0;
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void runLoop(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

// The CPU another process of ours has used, from the kernel's account of it.
double cpuSecondsOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 15 && stat >> field; ++i)
        if (i == 14 || i == 15) // utime and stime, after the name, which has no blank here
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Runs the loop for a span and reports how often `count` grew per second and the CPU used.
void measureRate(const char* name, std::chrono::seconds span, const std::int64_t& count,
                 const std::function<double()>& cpuSeconds = ::cpuSeconds) {
    const std::int64_t before = count;
    const double cpuBefore = cpuSeconds();
    const auto start = Clock::now();
    runLoop(span);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%s_per_second %.1f\n", name, (count - before) / wall);
    std::printf("%s_cpu_percent %.2f\n", name, 100 * (cpuSeconds() - cpuBefore) / wall);
}

// Runs the floor over the same span, just before a row, so that the row can be given as a ratio
// to it; the floor prints its own figures, named after the row.
void measureFloorBeside(const char* row, std::chrono::seconds span) {
    const std::string floor =
        QCoreApplication::applicationDirPath().toStdString() + "/dorvikel_floor";
    const std::string name = std::string("floor_beside_") + row;
    const std::string seconds = std::to_string(span.count());
    char* const argv[] = {const_cast<char*>(floor.c_str()), const_cast<char*>(name.c_str()),
                          const_cast<char*>(seconds.c_str()), nullptr};
    std::fflush(stdout);
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, floor.c_str(), nullptr, nullptr, argv, environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "the floor beside %s could not be measured\n", row);
}

// Counts every tick of a timer, keeping its handler.
void countTicks(tk::Timer* timer, std::int64_t& count) {
    timer->onTimer.wrap([&count](QObject* sender, const tk::NotifyHandler& handler) {
        ++count;
        handler(sender);
    });
}

// Counts every read of the monitor, as one more of its listeners.
trace::Subscription countReads(TForm1& form, std::int64_t& count) {
    return form.monitorSamples().listen([&count](const trace::MonitorSample&) { ++count; });
}

void monitor(std::chrono::seconds span) {
    std::int64_t bare = 0;
    {
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [&bare] { ++bare; });
        timer.start();
        measureRate("bare_qtimer_ticks", span, bare);
    }
    {
        TForm1 form;
        form.show();
        std::int64_t ticks = 0;
        const trace::Subscription counting = countReads(form, ticks);
        runLoop(200ms);
        measureFloorBeside("monitor_ticks", span);
        runLoop(200ms);
        measureRate("monitor_ticks", span, ticks);
    }
    {
        // The same monitor with every read also recorded, as --record does.
        TForm1 form;
        form.show();
        trace::Recording recording;
        const trace::Subscription recordingReads = form.monitorSamples().listen(
            [&recording](const trace::MonitorSample& sample) { recording.add(sample); });
        std::int64_t ticks = 0;
        const trace::Subscription counting = countReads(form, ticks);
        runLoop(200ms);
        measureFloorBeside("monitor_recording_ticks", span);
        runLoop(200ms);
        measureRate("monitor_recording_ticks", span, ticks);
    }
    {
        // The same monitor with the trace window open: recording every read, drawing frames.
        TForm1 form;
        form.show();
        form.showTrace();
        std::int64_t ticks = 0;
        const trace::Subscription counting = countReads(form, ticks);
        runLoop(200ms);
        measureFloorBeside("monitor_trace_window_ticks", span);
        runLoop(200ms);
        measureRate("monitor_trace_window_ticks", span, ticks);
    }
    io::SimulatedReceiver receiver;
    std::string refusal;
    auto server = io::StartPortServer(io::HostSystemCalls(), receiver, refusal);
    if (!server) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        return;
    }
    io::WindowPorts direct(receiver, std::move(server));
    const io::ScopedPortBackend useDirect(direct);
    std::ifstream children("/proc/self/task/" + std::to_string(gettid()) + "/children");
    pid_t serverPid = 0;
    children >> serverPid;
    TForm1 form;
    form.show();
    std::int64_t ticks = 0;
    const trace::Subscription counting = countReads(form, ticks);
    runLoop(200ms);
    measureFloorBeside("monitor_server_ticks", span);
    runLoop(200ms);
    measureRate("monitor_server_ticks", span, ticks,
                [serverPid] { return cpuSeconds() + cpuSecondsOf(serverPid); });
}

void scan(std::chrono::seconds span) {
    TForm1 form;
    form.show();
    std::int64_t steps = 0;
    countTicks(form.Timer3, steps);
    form.TrackBar2->setPosition(1);
    form.SpeedButton7Click(form.SpeedButton7);
    runLoop(200ms);
    measureRate("scan_steps", span, steps);
}

double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * (values.size() - 1))];
}

void fillLog(TForm1& form, std::vector<std::vector<double>>* costsByLines, std::int64_t* ticks) {
    form.CheckBox1->setChecked(true);
    form.Edit1->onChange.wrap(
        [&form, costsByLines, ticks](QObject* sender, const tk::NotifyHandler& handler) {
            const int lines = form.RichEdit1->blockCount();
            const auto start = Clock::now();
            handler(sender);
            if (ticks)
                ++*ticks;
            if (costsByLines && lines < static_cast<int>(costsByLines->size()))
                (*costsByLines)[lines].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (form.RichEdit1->noticeShown())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(60s, &loop, &QEventLoop::quit);
    loop.exec();
}

void log() {
    TForm1 form;
    form.show();
    ChangingPort port;
    const io::ScopedPortBackend usePort(port);
    std::vector<std::vector<double>> costs(3200);
    std::int64_t changes = 0;
    fillLog(form, &costs, &changes);
    const int recorded = form.RichEdit1->blockCount() - 1;
    std::printf("log_lines_recorded %d\n", recorded);
    std::printf("log_lines_lost_before_full %lld\n",
                static_cast<long long>(changes - recorded - form.RichEdit1->linesLeftOut()));
    for (int at : {100, 1000, 3000}) {
        std::vector<double> window;
        for (int lines = at; lines < at + 100 && lines < static_cast<int>(costs.size()); ++lines)
            window.insert(window.end(), costs[lines].begin(), costs[lines].end());
        std::printf("log_append_%d_p50_ms %.4f\n", at, percentile(window, 0.5));
        std::printf("log_append_%d_p99_ms %.4f\n", at, percentile(window, 0.99));
    }
}

// Waits for the first paint of a new window and prints the time since `startedNs`, the wall
// clock in nanoseconds when the benchmark script started this process.
template <class Make> void firstPaint(Make make, const char* name, long long startedNs) {
    QElapsedTimer building;
    building.start();
    std::unique_ptr<QWidget> window = make();
    const double buildMs = building.nsecsElapsed() / 1e6;
    class FirstPaint : public QObject {
    public:
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } watcher;
    window->installEventFilter(&watcher);
    window->show();
    while (!watcher.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::printf("%s_ms %.2f\n", name, (now - startedNs) / 1e6);
    std::printf("%s_build_ms %.2f\n", name, buildMs);
}

long statusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field)))
                .trimmed()
                .split(' ')
                .first()
                .toLong();
    return -1;
}

void memory() {
    TForm1 form;
    form.show();
    ChangingPort port;
    const io::ScopedPortBackend usePort(port);
    fillLog(form, nullptr, nullptr);
    runLoop(1s);
    std::printf("memory_peak_kib %ld\n", statusKiB("VmHWM:"));
}

// The schedule's slots the monitor skipped while the loop ran for a span, and the longest
// time between two reads in ms: each read carries its slot, so a slot between two reads' is a
// tick missed. `act` runs a little into the span, so that a stall it causes lies between reads.
std::pair<std::int64_t, double> ticksMissedOver(TForm1& form, std::chrono::milliseconds span,
                                                const std::function<void()>& act = {}) {
    std::vector<std::chrono::nanoseconds> seen;
    seen.reserve(static_cast<std::size_t>(span.count()) * 2);
    const trace::Subscription reading = form.monitorSamples().listen(
        [&seen](const trace::MonitorSample& sample) { seen.push_back(sample.time); });
    if (act)
        QTimer::singleShot(20ms, &form, act);
    runLoop(span);
    if (seen.size() < 2)
        return {-1, -1};
    const std::int64_t due = (seen.back() - seen.front()) / 1ms + 1;
    std::chrono::nanoseconds longest{0};
    for (std::size_t i = 1; i < seen.size(); ++i)
        longest = std::max(longest, seen[i] - seen[i - 1]);
    return {due - static_cast<std::int64_t>(seen.size()),
            std::chrono::duration<double, std::milli>(longest).count()};
}

void printMissed(const char* name, const char* what, std::pair<std::int64_t, double> missed) {
    std::printf("%s_%smissed_ticks %lld\n", name, what, static_cast<long long>(missed.first));
    std::printf("%s_%slongest_gap_ms %.2f\n", name, what, missed.second);
}

// Opens one of the panel's dialogs the first time in a new window with the monitor running,
// closes it and opens it again, and prints the ticks missed over each opening, beside those
// missed over the same span with nothing opened. The dialog is closed once each span is over.
void dialog(const char* name, const std::function<void(TForm1&)>& open,
            const std::function<void(TForm1&)>& close,
            const std::function<void(TForm1&)>& before = {}) {
    TForm1 form;
    form.show();
    runLoop(200ms);
    constexpr auto span = 400ms;
    if (before)
        before(form);
    runLoop(300ms);
    printMissed(name, "idle_", ticksMissedOver(form, span));
    for (const char* opening : {"", "again_"}) {
        QTimer::singleShot(span, &form, [&form, &close] { close(form); });
        printMissed(name, opening, ticksMissedOver(form, span, [&form, &open] { open(form); }));
        runLoop(100ms);
    }
}

void closeModal(TForm1&) {
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
}

void pressSave(TForm1& form) {
    form.traceWindow()->findChild<QPushButton*>(QStringLiteral("TraceSave"))->click();
}

// The portal's side, in a process of its own as a desktop's is: every question is cancelled a
// while after it comes, as a user who looks and goes would.
void fakePortal(const QString& address) {
    FakePortal portal(address);
    if (!portal.ready()) {
        std::fprintf(stderr, "the fake portal could not take its name\n");
        return;
    }
    qsizetype answered = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (portal.questions().size() == answered)
            return;
        answered = portal.questions().size();
        QTimer::singleShot(200ms, &portal, [&portal] {
            portal.answer(1);
            std::printf("answered\n");
            std::fflush(stdout);
        });
    });
    poll.start(5);
    QEventLoop loop;
    loop.exec();
}

void dialogSavePortal() {
    PrivateBus bus;
    if (bus.address.isEmpty()) {
        std::fprintf(stderr, "dbus-daemon did not start\n");
        return;
    }
    QProcess portal;
    portal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    portal.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("fake-portal"), bus.address});
    QDBusConnection panel = QDBusConnection::connectToBus(bus.address, QStringLiteral("panel"));
    QDeadlineTimer deadline(10s);
    while (!panel.interface()
                ->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop"))
                .value() &&
           !deadline.hasExpired())
        runLoop(10ms);
    // The portal closes its dialog itself.
    dialog(
        "dialog_save_portal", pressSave, [](TForm1&) {},
        [&panel](TForm1& form) {
            form.askFilesOn(panel);
            form.showTrace();
        });
    // Asked of the portal, not of the panel's own dialog: one answer for each opening.
    std::printf("dialog_save_portal_questions_answered %lld\n",
                static_cast<long long>(portal.readAllStandardOutput().count("answered")));
    portal.kill();
    portal.waitForFinished();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const std::unique_ptr<tk::TimerEngine> engine(tk::NewSystemTimerEngine());
    tk::ScopedTimerEngine useEngine(*engine);
    io::SimulatedReceiver receiver;
    io::ScopedPortBackend useReceiver(receiver);
    QString phase = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    const std::chrono::seconds span(argc > 2 ? std::atoi(argv[2]) : 10);
    if (phase.startsWith(QStringLiteral("startup")) && argc < 3)
        phase.clear();
    if (phase == "monitor")
        monitor(span);
    else if (phase == "scan")
        scan(span);
    else if (phase == "log")
        log();
    else if (phase == "startup-panel")
        firstPaint([] { return std::make_unique<TForm1>(); }, "startup_panel", std::atoll(argv[2]));
    else if (phase == "startup-empty")
        firstPaint([] { return std::make_unique<QWidget>(); }, "startup_empty_widget",
                   std::atoll(argv[2]));
    else if (phase == "startup-label")
        firstPaint([] { return std::make_unique<QLabel>(QStringLiteral("настройка")); },
                   "startup_one_label", std::atoll(argv[2]));
    else if (phase == "memory")
        memory();
    else if (phase == "dialog-save")
        dialog("dialog_save", pressSave, closeModal, [](TForm1& form) { form.showTrace(); });
    else if (phase == "dialog-save-portal")
        dialogSavePortal();
    else if (phase == "fake-portal" && argc > 2)
        fakePortal(QString::fromLocal8Bit(argv[2]));
    else if (phase == "dialog-ports")
        dialog(
            "dialog_ports", [](TForm1& form) { form.ComboBox1->showPopup(); },
            [](TForm1& form) { form.ComboBox1->hidePopup(); });
    else if (phase == "dialog-trace")
        dialog(
            "dialog_trace", [](TForm1& form) { form.showTrace(); },
            [](TForm1& form) { form.traceWindow()->close(); },
            // As the program does after its first paint; what that costs is a row too.
            [](TForm1& form) {
                printMissed("dialog_trace", "ahead_",
                            ticksMissedOver(form, 400ms, [&form] { form.prepareTrace(); }));
            });
    else {
        std::fprintf(
            stderr,
            "usage: dorvikel_live monitor|scan|log|memory [seconds]\n"
            "       dorvikel_live dialog-save|dialog-save-portal|dialog-ports|dialog-trace\n"
            "       dorvikel_live startup-panel|startup-empty|startup-label STARTED_NS\n");
        return 2;
    }
    return 0;
}
