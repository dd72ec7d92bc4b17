// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The saved trace against the field's own tools: a known sequence through the simulated
// receiver and the panel's real monitor, read back by sigrok-cli (VCD) and parsed (CSV), every
// change at its millisecond; and the real program with --record.
#include "ComboBox.h"
#include "PanelFixture.h"
#include "ProgramRun.h"
#include "QtPrinters.h"
#include "RecordToFile.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "io.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

// A read of the monitor, at a millisecond from the first.
struct Read {
    int port;
    int value;
};

// One lane of a trace: a bit of a port, named by its DB-25 pin, and whether the port inverts
// it; written out here as the wiring tables give them.
struct Lane {
    QString name;
    int port;
    int bit;
    bool inverted;
};

std::vector<Lane> lanesOf(int port) {
    const std::map<int, std::vector<QString>> pins{
        {888,
         {"pin_2_D0", "pin_3_D1", "pin_4_D2", "pin_5_D3", "pin_6_D4", "pin_7_D5", "pin_8_D6",
          "pin_9_D7"}},
        {889,
         {"bit_0", "bit_1", "bit_2", "pin_15_nERROR", "pin_13_SELECT", "pin_12_PAPER-OUT",
          "pin_10_nACK", "pin_11_BUSY"}},
        {890,
         {"pin_1_nSTROBE", "pin_14_nAUTOFEED", "pin_16_nINIT", "pin_17_nSELECTIN", "bit_4", "bit_5",
          "bit_6", "bit_7"}}};
    const std::map<int, int> invertedBits{{888, 0x00}, {889, 0x80}, {890, 0x0B}};
    std::vector<Lane> lanes;
    for (int bit = 0; bit < 8; ++bit)
        lanes.push_back({QStringLiteral("p%1_").arg(port) + pins.at(port)[bit], port, bit,
                         ((invertedBits.at(port) >> bit) & 1) != 0});
    return lanes;
}

// The pins a register the panel writes drives, as the sent scopes' wires.
std::vector<Lane> sentLanesOf(int port) {
    std::vector<Lane> lanes;
    const QString monitored = QStringLiteral("p%1_").arg(port);
    for (const Lane& lane : lanesOf(port))
        if (lane.name.startsWith(monitored + QStringLiteral("pin_")))
            lanes.push_back({QStringLiteral("sent%1_").arg(port) + lane.name.mid(monitored.size()),
                             port, lane.bit, lane.inverted});
    return lanes;
}

class TraceTools : public PanelTest {
protected:
    TraceTools() {
        show();
        watching_ = form->monitorSamples().listen([this](const trace::MonitorSample& sample) {
            const std::int64_t ms = sample.time / 1ms;
            if (!firstMs_)
                firstMs_ = ms;
            reads_[ms - *firstMs_] = {sample.port, sample.value};
        });
        sending_ = form->sentBytes().listen([this](const trace::MonitorSample& byte) {
            const std::int64_t ms = firstMs_ ? byte.time / 1ms - *firstMs_ : 0;
            sent_[byte.port][ms] = byte.value;
        });
    }

    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            timers.advanceStepwise(1ms);
    }
    void typePort(const QString& text) {
        form->ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(form->ComboBox1->lineEdit(), text);
    }

    // Tuning, a gap, power and mute on the control register, the status register.
    void playKnownSequence() {
        ticks(3);
        click(form->SpeedButton1);
        ticks(2);
        click(form->SpeedButton1);
        click(form->SpeedButton1);
        ticks(1);
        timers.advance(4ms); // the monitor misses three ticks
        ticks(1);
        typePort(QStringLiteral("890"));
        ticks(2);
        click(form->SpeedButton6);
        ticks(2);
        click(form->SpeedButton5);
        ticks(1);
        typePort(QStringLiteral("889"));
        ticks(3);
        click(form->SpeedButton6);
        ticks(2);
    }

    std::int64_t endMs() const { return reads_.rbegin()->first + 1; }
    std::optional<Read> readAt(std::int64_t ms) const {
        const auto found = reads_.find(ms);
        return found == reads_.end() ? std::nullopt : std::optional<Read>(found->second);
    }

    // The byte last sent to a register by a millisecond, none before the first.
    std::optional<int> sentBy(int port, std::int64_t ms) const {
        const auto register_ = sent_.find(port);
        if (register_ == sent_.end())
            return std::nullopt;
        const auto after = register_->second.upper_bound(ms);
        if (after == register_->second.begin())
            return std::nullopt;
        return std::prev(after)->second;
    }

    std::map<std::int64_t, Read> reads_;
    std::map<int, std::map<std::int64_t, int>> sent_;

private:
    std::optional<std::int64_t> firstMs_;
    trace::Subscription watching_;
    trace::Subscription sending_;
};

QString run(const QString& program, const QStringList& arguments, int* status = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QStringLiteral("(did not finish)");
    if (status)
        *status = process.exitCode();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// sigrok's reading of a VCD file: its channels' names and a row of 0 and 1 a sample.
struct SigrokReading {
    QStringList channels;
    std::vector<QStringList> rows;
};

SigrokReading readWithSigrok(const QString& path) {
    SigrokReading reading;
    int status = -1;
    const QString csv = run(QStringLiteral("sigrok-cli"),
                            {QStringLiteral("-I"), QStringLiteral("vcd"), QStringLiteral("-i"),
                             path, QStringLiteral("-O"), QStringLiteral("csv")},
                            &status);
    EXPECT_EQ(status, 0) << csv.toStdString();
    const QString channelsTag = QStringLiteral("; Channels (");
    for (const QString& line : csv.split(u'\n')) {
        if (line.startsWith(channelsTag))
            reading.channels = line.section(QStringLiteral("): "), 1).split(QStringLiteral(", "));
        else if (!line.isEmpty() && (line[0] == u'0' || line[0] == u'1'))
            reading.rows.push_back(line.split(u','));
    }
    return reading;
}

// As a reader that draws x as 0 shows them: with the gaps held, a gap's levels are the last
// read's, so no edge appears where the monitor missed ticks; the gap lane marks them either way.
class TraceToolsGaps : public TraceTools, public ::testing::WithParamInterface<trace::GapLevels> {};

TEST_P(TraceToolsGaps, SigrokReadsEveryChangeOfTheVcdAtItsMillisecond) {
    const bool held = GetParam() == trace::GapLevels::Held;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("known.vcd"));
    const RecordToFile record(form->monitorSamples(), path, &form->sentBytes(), GetParam());
    playKnownSequence();
    ASSERT_TRUE(record.save([](const QString& text) { ADD_FAILURE() << text.toStdString(); }));

    std::vector<Lane> lanes;
    for (int port : {888, 890, 889})
        for (const Lane& lane : lanesOf(port))
            lanes.push_back(lane);
    std::vector<Lane> sentLanes;
    for (int port : {888, 890})
        for (const Lane& lane : sentLanesOf(port))
            sentLanes.push_back(lane);
    QStringList names;
    for (const Lane& lane : lanes)
        names << lane.name;
    for (const Lane& lane : sentLanes)
        names << lane.name;
    names << QStringLiteral("gap");

    const SigrokReading reading = readWithSigrok(path);
    ASSERT_EQ(reading.channels, names);
    ASSERT_EQ(static_cast<std::int64_t>(reading.rows.size()), endMs());
    int gapMs = 0;
    std::optional<Read> lastRead;
    for (std::int64_t ms = 0; ms < endMs(); ++ms) {
        const std::optional<Read> read = readAt(ms);
        gapMs += read ? 0 : 1;
        if (read)
            lastRead = read;
        const std::optional<Read> shown = held ? lastRead : read;
        QStringList expected;
        // sigrok shows an unknown level (x) as 0: the gap lane tells them apart.
        for (const Lane& lane : lanes)
            expected << ((shown && shown->port == lane.port &&
                          (((shown->value >> lane.bit) & 1) != 0) != lane.inverted)
                             ? QStringLiteral("1")
                             : QStringLiteral("0"));
        // What was sent holds from its millisecond, through the monitor's gaps too.
        for (const Lane& lane : sentLanes) {
            const std::optional<int> sent = sentBy(lane.port, ms);
            expected << ((sent && (((*sent >> lane.bit) & 1) != 0) != lane.inverted)
                             ? QStringLiteral("1")
                             : QStringLiteral("0"));
        }
        expected << (read ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(reading.rows[static_cast<std::size_t>(ms)], expected) << "at " << ms << " ms";
    }
    EXPECT_EQ(gapMs, 3);
}

INSTANTIATE_TEST_SUITE_P(Trace, TraceToolsGaps,
                         ::testing::Values(trace::GapLevels::Unknown, trace::GapLevels::Held),
                         [](const auto& info) {
                             return info.param == trace::GapLevels::Held ? "Held" : "Unknown";
                         });

// The port box typed into a digit at a time, as a user types 632 to 641: the monitor reads 6,
// 63 and 64 on the way, fourteen ports in all with 888. A reader that drops the scopes (sigrok,
// PulseView) still sees every wire under a name of its own.
TEST_F(TraceTools, SigrokSeesADistinctNameForEveryWireOfAManyPortRecording) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ports.vcd"));
    const RecordToFile record(form->monitorSamples(), path);
    ticks(2);
    for (int port = 632; port <= 641; ++port) {
        form->ComboBox1->lineEdit()->selectAll();
        for (const QChar digit : QString::number(port)) {
            QTest::keyClicks(form->ComboBox1->lineEdit(), digit);
            ticks(1);
        }
    }
    ASSERT_TRUE(record.save([](const QString& text) { ADD_FAILURE() << text.toStdString(); }));

    int status = -1;
    const QString shown = run(QStringLiteral("sigrok-cli"),
                              {QStringLiteral("-I"), QStringLiteral("vcd"), QStringLiteral("-i"),
                               path, QStringLiteral("--show")},
                              &status);
    ASSERT_EQ(status, 0) << shown.toStdString();
    QStringList names;
    for (const QString& line : shown.split(u'\n'))
        if (line.startsWith(QStringLiteral("- ")) && line.endsWith(QStringLiteral(": logic")))
            names << line.mid(2, line.size() - 2 - 7);
    EXPECT_EQ(names.size(), 14 * 8 + 1) << shown.toStdString();
    QStringList distinct = names;
    distinct.removeDuplicates();
    EXPECT_EQ(distinct, names);
    EXPECT_TRUE(names.contains(QStringLiteral("p63_bit_0"))) << names.join(u' ').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("p641_bit_7"))) << names.join(u' ').toStdString();
}

TEST_F(TraceTools, TheCsvHoldsEachReadAsTheLevelAtItsMillisecondAndGapsAsUnknown) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("known.csv"));
    const RecordToFile record(form->monitorSamples(), path);
    playKnownSequence();
    ASSERT_TRUE(record.save([](const QString& text) { ADD_FAILURE() << text.toStdString(); }));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    ASSERT_EQ(lines.takeFirst(), "time_ms,port,value,mark");
    ASSERT_EQ(lines.takeLast(), ""); // the last row ends its line
    ASSERT_EQ(lines.takeLast(), QStringLiteral("%1,,,end").arg(endMs()));
    // Each row's state holds until the next row's time.
    std::map<std::int64_t, QStringList> rows;
    QStringList previous;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u',');
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        EXPECT_NE(fields.mid(1), previous.mid(1))
            << "a row that changes nothing: " << line.toStdString();
        rows[fields[0].toLongLong()] = fields;
        previous = fields;
    }
    int previousPort = -1;
    for (std::int64_t ms = 0; ms < endMs(); ++ms) {
        const QStringList& state = std::prev(rows.upper_bound(ms))->second;
        if (const std::optional<Read> read = readAt(ms)) {
            EXPECT_EQ(state[1].toInt(), read->port) << "at " << ms << " ms";
            EXPECT_EQ(state[2], QString::number(read->value)) << "at " << ms << " ms";
            if (rows.contains(ms) && read->port != previousPort && previousPort != -1) {
                EXPECT_EQ(state[3], "port") << "at " << ms << " ms";
            }
            previousPort = read->port;
        } else {
            EXPECT_EQ(state[2], "") << "at " << ms << " ms";
            EXPECT_EQ(state[3], "gap") << "at " << ms << " ms";
        }
    }
}

class RecordOption : public ::testing::TestWithParam<const char*> {};

// The sleep timer's 0x3B is the last thing the panel does: the monitor, reading the control
// register, never reads it again, and still the recording ends with it, on the sent lanes, with
// no port operation added for it.
TEST_F(TraceTools, TheSleepTimersLastByteIsTheRecordingsLastWord) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sleep.vcd"));
    const RecordToFile record(form->monitorSamples(), path, &form->sentBytes());
    typePort(QStringLiteral("890"));
    ticks(2);
    click(form->SpeedButton6);
    form->SpinEdit1->setFocus();
    for (int minutes = 10; minutes > 1; --minutes)
        QTest::keyClick(form->SpinEdit1, Qt::Key_Down);
    click(form->SpeedButton3);
    ticks(3);
    port.ops.clear();
    timers.advance(1min);
    ASSERT_FALSE(form->isVisible());
    EXPECT_EQ(port.ops, (std::vector<PortOp>{ReadOp(io::ControlPort, io::PowerOn),
                                             Wrote(io::ControlPort, io::PowerOff)}));
    ASSERT_TRUE(record.save([](const QString& text) { ADD_FAILURE() << text.toStdString(); }));

    const SigrokReading reading = readWithSigrok(path);
    const auto read = reading.channels.indexOf(QStringLiteral("p890_pin_1_nSTROBE"));
    const auto sent = reading.channels.indexOf(QStringLiteral("sent890_pin_1_nSTROBE"));
    ASSERT_GE(read, 0) << reading.channels.join(u' ').toStdString();
    ASSERT_GE(sent, 0) << reading.channels.join(u' ').toStdString();
    ASSERT_FALSE(reading.rows.empty());
    // Pin 1 is high while on (0x3A) and low once off (0x3B).
    EXPECT_EQ(reading.rows.back()[read], "1");
    EXPECT_EQ(reading.rows.back()[sent], "0");
    EXPECT_EQ(reading.rows[reading.rows.size() - 2][sent], "1");
}

// The real program: what it was told at its start and then closed by a termination signal.
// The monitor reads the data register only; what went to the control register is in the
// recording all the same, and sigrok, which drops the scopes, sees every wire's name once.
TEST(RecordOption, TheRealProgramRecordsWhatItSentUpToItsClose) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.vcd"));
    ProgramRun program({}, {QStringLiteral("--simulate"), QStringLiteral("--record"), path,
                            QStringLiteral("--tune"), QStringLiteral("94"),
                            QStringLiteral("--power"), QStringLiteral("on")});
    ASSERT_TRUE(program.started());
    ASSERT_FALSE(program.process.waitForFinished(1500)) << program.standardError().toStdString();
    ASSERT_TRUE(program.terminate()) << program.standardError().toStdString();

    const QString shown =
        run(QStringLiteral("sigrok-cli"), {QStringLiteral("-I"), QStringLiteral("vcd"),
                                           QStringLiteral("-i"), path, QStringLiteral("--show")});
    QStringList listed;
    for (const QString& line : shown.split(u'\n'))
        if (line.startsWith(QStringLiteral("- ")))
            listed << line.mid(2).section(u':', 0, 0);
    QStringList expected;
    for (const Lane& lane : lanesOf(888))
        expected << lane.name;
    for (int port : {888, 890})
        for (const Lane& lane : sentLanesOf(port))
            expected << lane.name;
    expected << QStringLiteral("gap");
    EXPECT_EQ(listed, expected) << shown.toStdString();
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()).size(), listed.size());

    const SigrokReading reading = readWithSigrok(path);
    ASSERT_EQ(reading.channels, expected);
    ASSERT_FALSE(reading.rows.empty());
    QStringList last;
    // 94 = 0101 1110 on pins 2 to 9, then 0x3A's pins 1 (inverted), 14 (inverted), 16, 17
    // (inverted): high, low, low, low.
    for (const char* level : {"0", "1", "1", "1", "1", "0", "1", "0"})
        last << QString::fromLatin1(level);
    for (const char* level : {"0", "1", "1", "1", "1", "0", "1", "0", "1", "0", "0", "0", "0"})
        last << QString::fromLatin1(level);
    EXPECT_EQ(reading.rows.back(), last) << reading.rows.back().join(u',').toStdString();
}

TEST_P(RecordOption, TheRealProgramRecordsFromStartToATerminationSignalsClose) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(GetParam()));
    ProgramRun program({}, {QStringLiteral("--simulate"), QStringLiteral("--record"), path});
    ASSERT_TRUE(program.started());
    ASSERT_FALSE(program.process.waitForFinished(1500));
    EXPECT_FALSE(QFile::exists(path)); // written at close
    EXPECT_TRUE(program.terminate()) << program.standardError().toStdString();
    if (path.endsWith(QStringLiteral(".vcd"))) {
        const SigrokReading reading = readWithSigrok(path);
        QStringList names;
        for (const Lane& lane : lanesOf(888))
            names << lane.name;
        EXPECT_EQ(reading.channels, names << QStringLiteral("gap"));
        ASSERT_FALSE(reading.rows.empty());
        // The simulated receiver's data register after boot, the first read.
        EXPECT_EQ(reading.rows.front().join(u','), QString(QStringLiteral("0,")).repeated(8) + u'0')
            << reading.rows.front().join(u',').toStdString();
    } else {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[0], "time_ms,port,value,mark");
        EXPECT_EQ(lines[1], "0,888,0,");
        EXPECT_TRUE(lines[lines.size() - 2].endsWith(",,,end"));
    }
}

INSTANTIATE_TEST_SUITE_P(Trace, RecordOption, ::testing::Values("run.vcd", "run.csv"));

// The trace window open from the start beside --record: the panel runs, and closes cleanly
// with both.
TEST(TraceOption, TheRealProgramRunsWithTheTraceWindowOpenFromTheStart) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.csv"));
    ProgramRun program({}, {QStringLiteral("--simulate"), QStringLiteral("--trace"),
                            QStringLiteral("--record"), path});
    ASSERT_TRUE(program.started());
    ASSERT_FALSE(program.process.waitForFinished(1500)) << program.standardError().toStdString();
    EXPECT_TRUE(program.terminate()) << program.standardError().toStdString();
    EXPECT_TRUE(QFile::exists(path));
}

// A file size limit inherited from the shell (ulimit -f) is a full disk to the recording: the
// save fails with a message, the spare in the temporary directory fails the same way, and the
// program ends by the signal that closed it, leaving no part of either file behind.
TEST(RecordOption, AnInheritedFileSizeLimitIsSaidAsAFullDiskIs) {
    QTemporaryDir dir;
    QTemporaryDir temporary;
    const QString path = dir.filePath(QStringLiteral("run.csv"));
    ProgramRun program({QStringLiteral("prlimit"), QStringLiteral("--fsize=16")},
                       {QStringLiteral("--simulate"), QStringLiteral("--record"), path},
                       QStringLiteral("C.UTF-8"), [&](QProcessEnvironment& environment) {
                           environment.insert(QStringLiteral("TMPDIR"), temporary.path());
                       });
    ASSERT_TRUE(program.started());
    ASSERT_FALSE(program.process.waitForFinished(1500)) << program.standardError().toStdString();
    EXPECT_TRUE(program.terminate())
        << "status " << program.process.exitCode() << ": " << program.standardError().toStdString();
    const QString said = program.standardError();
    EXPECT_TRUE(said.contains(path)) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("could not be saved anywhere"))) << said.toStdString();
    const auto nothingIn = [](const QTemporaryDir& folder) {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
            .join(u' ')
            .toStdString();
    };
    EXPECT_EQ(nothingIn(dir), "");
    EXPECT_EQ(nothingIn(temporary), "");
}

TEST(RecordOption, APlaceWhereNoTraceCanBeSavedIsRefusedAtStart) {
    QTemporaryDir dir;
    struct Case {
        QString path;
        int status;
        QString says;
    };
    const std::vector<Case> cases{
        {dir.filePath(QStringLiteral("trace.txt")), 2, QStringLiteral(".vcd or .csv")},
        {dir.filePath(QStringLiteral("missing/trace.vcd")), 1, QStringLiteral("missing/trace.vcd")},
    };
    // On whatever way to the port the machine gives, the refusal is all that is said: the same
    // as with the simulated receiver, which has no notice about the port to print first.
    const auto refusal = [](const QStringList& arguments) {
        ProgramRun program({}, arguments);
        EXPECT_TRUE(program.started());
        EXPECT_TRUE(program.process.waitForFinished(10000)) << arguments.join(u' ').toStdString();
        return std::pair(program.process.exitCode(), program.standardError());
    };
    for (const Case& c : cases) {
        const auto [status, said] =
            refusal({QStringLiteral("--simulate"), QStringLiteral("--record"), c.path});
        EXPECT_EQ(status, c.status) << c.path.toStdString();
        EXPECT_TRUE(said.contains(c.says)) << said.toStdString();
        EXPECT_EQ(refusal({QStringLiteral("--record"), c.path}), std::pair(status, said));
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
