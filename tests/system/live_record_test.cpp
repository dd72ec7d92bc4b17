// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// --record -: the real program's value change dump on standard output, read live by the field's
// own tools through a real pipe: sigrok-cli reading standard input, and GTKWave through
// shmidcat under a private X server; and a reader that goes away ends the recording only.
#include "ProgramRun.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Waits and says whether the program still runs then (waitForFinished alone says false too for
// one that had already ended).
bool stillRunsAfter(QProcess& process, std::chrono::milliseconds wait) {
    process.waitForFinished(static_cast<int>(wait.count()));
    return process.state() == QProcess::Running;
}

QStringList liveArguments() {
    return {QStringLiteral("--simulate"), QStringLiteral("--record"), QStringLiteral("-")};
}

// sigrok's CSV output: its channels' names, and the rows of levels after them.
QStringList channelsIn(const QStringList& lines) {
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("; Channels (")))
            return line.section(QStringLiteral("): "), 1).split(QStringLiteral(", "));
    return {};
}

int rowsIn(const QStringList& lines) {
    int rows = 0;
    for (const QString& line : lines)
        rows += !line.isEmpty() && (line[0] == u'0' || line[0] == u'1') ? 1 : 0;
    return rows;
}

// The live dump's wires: the receiver's three registers by pin, the pins the panel drives on
// 888 and 890 as it sent them, then the monitor's own two.
void expectLiveNames(const QStringList& names) {
    ASSERT_EQ(names.size(), 3 * 8 + 8 + 4 + 2) << names.join(u' ').toStdString();
    QStringList distinct = names;
    distinct.removeDuplicates();
    EXPECT_EQ(distinct, names);
    EXPECT_EQ(names.first(), "p888_pin_2_D0");
    EXPECT_TRUE(names.contains(QStringLiteral("p889_pin_11_BUSY")));
    EXPECT_TRUE(names.contains(QStringLiteral("p890_pin_17_nSELECTIN")));
    EXPECT_EQ(names[24], "sent888_pin_2_D0");
    EXPECT_EQ(names[35], "sent890_pin_17_nSELECTIN");
    EXPECT_EQ(names.mid(36), (QStringList{QStringLiteral("gap"), QStringLiteral("other_port")}));
}

// How much a process has read so far, all its descriptors together.
long long bytesRead(qint64 pid) {
    QFile io(QStringLiteral("/proc/%1/io").arg(pid));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    return -1;
}

void pipeIntoSigrok(QProcess& panel, QProcess& sigrok) {
    panel.setStandardOutputProcess(&sigrok);
    sigrok.start(QStringLiteral("sigrok-cli"),
                 {QStringLiteral("-I"), QStringLiteral("vcd"), QStringLiteral("-i"),
                  QStringLiteral("-"), QStringLiteral("-O"), QStringLiteral("csv")});
}

// sigrok-cli takes the panel's dump from standard input as it comes: it reads more while the
// panel runs (it shows its samples only in blocks of a million, and at the end), and at the
// panel's close it has the whole recording, a row each millisecond up to the dump's length
// (seen through tee on the way), under the live dump's names.
TEST(LiveRecord, SigrokReadsThePortFromStandardInputAsItComes) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.vcd"));
    QProcess tee;
    QProcess sigrok;
    ProgramRun program({}, liveArguments(), QStringLiteral("C.UTF-8"), {}, [&](QProcess& panel) {
        panel.setStandardOutputProcess(&tee);
        pipeIntoSigrok(tee, sigrok);
        tee.start(QStringLiteral("tee"), {copy});
    });
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(sigrok.waitForStarted(10000));
    ASSERT_TRUE(stillRunsAfter(program.process, 1s)) << program.standardError().toStdString();
    const long long early = bytesRead(sigrok.processId());
    ASSERT_TRUE(stillRunsAfter(program.process, 1s)) << program.standardError().toStdString();
    const long long later = bytesRead(sigrok.processId());
    EXPECT_GT(later, early) << "sigrok read nothing more while the panel ran";
    const bool closedCleanly = program.terminate();
    const QString said = program.standardError();
    EXPECT_TRUE(closedCleanly) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("recording"))) << said.toStdString();
    ASSERT_TRUE(sigrok.waitForFinished(20000));
    EXPECT_EQ(sigrok.exitCode(), 0) << sigrok.readAllStandardError().toStdString();
    tee.waitForFinished(5000);
    const QStringList lines = QString::fromUtf8(sigrok.readAllStandardOutput()).split(u'\n');
    expectLiveNames(channelsIn(lines));
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> dump = file.readAll().trimmed().split('\n');
    ASSERT_TRUE(dump.last().startsWith('#')) << dump.last().toStdString();
    const int length = dump.last().mid(1).toInt();
    ASSERT_GT(length, 0);
    EXPECT_EQ(rowsIn(lines), length);
}

// A reader that goes away (sigrok ended with Ctrl+C) ends the recording, which the panel says,
// and not the panel: SIGPIPE does not end it, and it goes on and closes cleanly when asked.
TEST(LiveRecord, AReaderThatGoesAwayEndsTheRecordingAndNotThePanel) {
    QProcess sigrok;
    ProgramRun program({}, liveArguments(), QStringLiteral("C.UTF-8"), {},
                       [&sigrok](QProcess& panel) { pipeIntoSigrok(panel, sigrok); });
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(stillRunsAfter(program.process, 1s)) << program.standardError().toStdString();
    sigrok.kill();
    sigrok.waitForFinished(5000);
    const QString closed = QStringLiteral("standard output was closed");
    QString said;
    const QDeadlineTimer deadline(10s);
    while (!said.contains(closed) && !deadline.hasExpired()) {
        program.process.waitForReadyRead(100);
        said += program.standardError();
    }
    EXPECT_TRUE(said.contains(closed)) << said.toStdString();
    EXPECT_TRUE(stillRunsAfter(program.process, 1s)) << "the panel ended with the pipe";
    const bool closedCleanly = program.terminate();
    said += program.standardError();
    EXPECT_TRUE(closedCleanly) << program.process.exitCode() << " " << said.toStdString();
    EXPECT_EQ(said.count(closed), 1) << said.toStdString();
}

// A private X server for GTKWave, on a display number it picks itself.
class PrivateDisplay {
public:
    PrivateDisplay() {
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                               QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("1024x768x24")});
        if (server_.waitForReadyRead(20000))
            name_ = u':' + QString::fromLatin1(server_.readLine().trimmed());
    }
    ~PrivateDisplay() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    const QString& name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

// What GTKWave itself says it holds, asked by a script it runs every 200 ms: the time it has
// reached and its signals' names, a line each time.
constexpr char Report[] = R"(set out [open "%1" a]
set names {}
for {set i 0} {$i < [gtkwave::getNumFacs]} {incr i} { lappend names [gtkwave::getFacName $i] }
puts $out "[gtkwave::getMaxTime] [join $names ,]"
close $out
)";

struct GtkwaveReport {
    long long maxTime;
    QStringList names;
};

std::vector<GtkwaveReport> reportsIn(const QString& path) {
    QFile file(path);
    std::vector<GtkwaveReport> reports;
    if (!file.open(QIODevice::ReadOnly))
        return reports;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (const qsizetype blank = line.indexOf(' '); blank > 0)
            reports.push_back({line.left(blank).toLongLong(),
                               QString::fromUtf8(line.mid(blank + 1)).split(u',')});
    return reports;
}

// dorvikel --record - | shmidcat | gtkwave -v -I: GTKWave's own live path. GTKWave holds the
// dump's wires by scope and name, and the time it holds moves on while the panel runs.
TEST(LiveRecord, GtkwaveShowsThePortLiveThroughShmidcat) {
    const PrivateDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("report.tcl"));
    const QString reportPath = dir.filePath(QStringLiteral("report"));
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString::fromLatin1(Report).arg(reportPath).toUtf8());
    }
    QProcess shmidcat;
    QProcess gtkwave;
    ProgramRun program({}, liveArguments(), QStringLiteral("C.UTF-8"), {}, [&](QProcess& panel) {
        panel.setStandardOutputProcess(&shmidcat);
        shmidcat.setStandardOutputProcess(&gtkwave);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.insert(QStringLiteral("HOME"), dir.path());
        gtkwave.setProcessEnvironment(environment);
        gtkwave.start(QStringLiteral("gtkwave"),
                      {QStringLiteral("-v"), QStringLiteral("-I"), QStringLiteral("-R"), script,
                       QStringLiteral("-P"), QStringLiteral("200")});
        shmidcat.start(QStringLiteral("shmidcat"), QStringList{});
    });
    ASSERT_TRUE(program.started());
    // Two reports a second apart, both while the panel runs.
    const auto reached = [&](long long time) {
        const QDeadlineTimer deadline(30s);
        while (!deadline.hasExpired()) {
            const std::vector<GtkwaveReport> reports = reportsIn(reportPath);
            if (!reports.empty() && reports.back().maxTime >= time)
                return reports.back();
            QThread::msleep(100);
        }
        return GtkwaveReport{-1, {}};
    };
    const GtkwaveReport first = reached(1);
    ASSERT_GE(first.maxTime, 1) << "GTKWave never reported time; it said "
                                << gtkwave.readAllStandardError().toStdString();
    const GtkwaveReport later = reached(first.maxTime + 1000);
    EXPECT_GE(later.maxTime, first.maxTime + 1000);
    EXPECT_EQ(program.process.state(), QProcess::Running);
    EXPECT_TRUE(later.names.contains(QStringLiteral("port_889.p889_pin_11_BUSY")))
        << later.names.join(u' ').toStdString();
    EXPECT_TRUE(later.names.contains(QStringLiteral("monitor.gap")));
    EXPECT_TRUE(later.names.contains(QStringLiteral("sent890.sent890_pin_1_nSTROBE")));
    EXPECT_EQ(later.names.size(), 38);

    EXPECT_TRUE(program.terminate()) << program.standardError().toStdString();
    gtkwave.kill();
    shmidcat.kill();
    gtkwave.waitForFinished(5000);
    shmidcat.waitForFinished(5000);
}

} // namespace
