// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The recording keeps changes only, marks gaps and port changes, stays within its bound by
// dropping the oldest; it is saved as CSV or VCD atomically, and a failed save loses nothing.
#include "CsvFormat.h"
#include "LiveVcd.h"
#include "QtPrinters.h"
#include "RecordToFile.h"
#include "Recording.h"
#include "TraceFile.h"
#include "VcdFormat.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

// A read at a millisecond of the monitor's clock.
struct Read {
    int port;
    int value;
    std::int64_t ms;
};

trace::Recording recordingOf(const std::vector<Read>& reads, std::size_t capacity = 1000) {
    trace::Recording recording(capacity);
    for (const Read& read : reads)
        recording.add({read.port, static_cast<std::uint8_t>(read.value),
                       std::chrono::milliseconds(read.ms) + 250us});
    return recording;
}

std::string csvOf(const trace::Recording& recording) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    trace::WriteCsv(recording, buffer);
    return buffer.data().toStdString();
}

struct RecordingCase {
    const char* name;
    std::vector<Read> reads;
    std::string csv;
};

class RecordingCases : public ::testing::TestWithParam<RecordingCase> {};

TEST_P(RecordingCases, KeepsWhatChangedAndWhen) {
    EXPECT_EQ(csvOf(recordingOf(GetParam().reads)), GetParam().csv);
}

INSTANTIATE_TEST_SUITE_P(
    Trace, RecordingCases,
    ::testing::Values(
        RecordingCase{"SteadyCostsOneRow",
                      {{888, 3, 10}, {888, 3, 11}, {888, 3, 12}, {888, 3, 13}},
                      "time_ms,port,value,mark\n0,888,3,\n4,,,end\n"},
        RecordingCase{"EachChangeAtItsMillisecond",
                      {{888, 0, 5}, {888, 1, 6}, {888, 1, 7}, {888, 0, 8}},
                      "time_ms,port,value,mark\n0,888,0,\n1,888,1,\n3,888,0,\n4,,,end\n"},
        RecordingCase{"MissedTicksAreAGapNotASteadyLevel",
                      {{888, 9, 0}, {888, 9, 1}, {888, 9, 5}, {888, 9, 6}},
                      "time_ms,port,value,mark\n0,888,9,\n2,888,,gap\n5,888,9,\n7,,,end\n"},
        RecordingCase{"APortChangeIsMarkedEvenWithTheSameByte",
                      {{888, 255, 0}, {889, 255, 1}, {889, 255, 2}},
                      "time_ms,port,value,mark\n0,888,255,\n1,889,255,port\n3,,,end\n"},
        RecordingCase{"APortChangeAfterAGap",
                      {{888, 1, 0}, {890, 12, 3}},
                      "time_ms,port,value,mark\n0,888,1,\n1,888,,gap\n3,890,12,port\n4,,,end\n"},
        RecordingCase{"OnlyTheLow16BitsSelectThePort",
                      {{888, 1, 0}, {888 + 0x10000, 1, 1}, {888 - 0x10000, 2, 2}},
                      "time_ms,port,value,mark\n0,888,1,\n2,888,2,\n3,,,end\n"},
        RecordingCase{"AClockSteppingBackIsHeldAtTheLastRead",
                      {{888, 1, 10}, {888, 2, 12}, {888, 3, 11}},
                      "time_ms,port,value,mark\n0,888,1,\n1,888,,gap\n2,888,2,\n2,888,3,\n"
                      "3,,,end\n"},
        RecordingCase{"NothingRead", {}, "time_ms,port,value,mark\n0,,,end\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Trace, PastItsBoundTheOldestChangesAreDroppedAndMarked) {
    std::vector<Read> toggling;
    for (int ms = 0; ms < 6; ++ms)
        toggling.push_back({888, ms % 2, ms});
    const trace::Recording recording = recordingOf(toggling, 4);
    EXPECT_EQ(recording.dropped(), 2U);
    EXPECT_EQ(csvOf(recording), "time_ms,port,value,mark\n0,,,dropped\n2,888,0,\n3,888,1,\n"
                                "4,888,0,\n5,888,1,\n6,,,end\n");
}

// A value change dump read as each wire's levels in time, by the wire's name.
std::map<std::string, std::vector<std::pair<std::int64_t, char>>> levelsOf(const std::string& vcd) {
    std::map<std::string, std::string> names;
    std::map<std::string, std::vector<std::pair<std::int64_t, char>>> levels;
    std::int64_t time = -1;
    std::istringstream in(vcd);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "$var") {
            std::string kind, size, code, name;
            words >> kind >> size >> code >> name;
            names[code] = name;
        } else if (first.starts_with('#')) {
            time = std::stoll(first.substr(1));
        } else if (!first.empty() && std::string("01xX").find(first[0]) != std::string::npos) {
            levels[names.at(first.substr(1))].emplace_back(time, first[0]);
        }
    }
    return levels;
}

using Levels = std::vector<std::pair<std::int64_t, char>>;

std::string vcdOf(const trace::Recording& recording,
                  trace::GapLevels gaps = trace::GapLevels::Unknown) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    trace::WriteVcd(recording, buffer, gaps);
    return buffer.data().toStdString();
}

TEST(Trace, VcdWiresAreThePinsLevelsWithOtherPortsAndGapsUnknown) {
    // The control register with nSTROBE (bit 0, inverted) and nINIT (bit 2) set, then a gap,
    // then the status register with BUSY (bit 7, inverted) set.
    const trace::Recording recording =
        recordingOf({{890, 0b0101, 0}, {890, 0b0101, 1}, {889, 0x80, 4}});
    const std::string vcd = vcdOf(recording);
    EXPECT_NE(vcd.find("$timescale 1 ms $end"), std::string::npos);
    const auto levels = levelsOf(vcd);
    EXPECT_EQ(levels.at("p890_pin_1_nSTROBE"), (Levels{{0, 'x'}, {0, '0'}, {2, 'x'}}));
    EXPECT_EQ(levels.at("p890_pin_16_nINIT"), (Levels{{0, 'x'}, {0, '1'}, {2, 'x'}}));
    EXPECT_EQ(levels.at("p890_pin_14_nAUTOFEED"), (Levels{{0, 'x'}, {0, '1'}, {2, 'x'}}));
    EXPECT_EQ(levels.at("p889_pin_11_BUSY"), (Levels{{0, 'x'}, {4, '0'}}));
    EXPECT_EQ(levels.at("p889_pin_10_nACK"), (Levels{{0, 'x'}, {4, '0'}}));
    EXPECT_EQ(levels.at("p889_bit_0"), (Levels{{0, 'x'}, {4, '0'}}));
    EXPECT_EQ(levels.at("gap"), (Levels{{0, '0'}, {2, '1'}, {4, '0'}}));
    EXPECT_TRUE(vcd.ends_with("\n#5\n")) << vcd;
}

// Held gaps, for readers that draw x as 0: the port read keeps its levels through a gap, so no
// edge appears there; the gap wire still marks it, and a port not being read is still x.
TEST(Trace, HeldGapsKeepTheLastLevelWhileTheGapWireMarksThem) {
    const trace::Recording recording = recordingOf({{888, 0b01, 0}, {888, 0b11, 3}, {889, 0, 4}});
    struct Case {
        trace::GapLevels gaps;
        Levels d0;
        Levels d1;
    };
    for (const Case& c : {Case{trace::GapLevels::Unknown,
                               {{0, 'x'}, {0, '1'}, {1, 'x'}, {3, '1'}, {4, 'x'}},
                               {{0, 'x'}, {0, '0'}, {1, 'x'}, {3, '1'}, {4, 'x'}}},
                          Case{trace::GapLevels::Held,
                               {{0, 'x'}, {0, '1'}, {4, 'x'}},
                               {{0, 'x'}, {0, '0'}, {3, '1'}, {4, 'x'}}}}) {
        const auto levels = levelsOf(vcdOf(recording, c.gaps));
        EXPECT_EQ(levels.at("p888_pin_2_D0"), c.d0);
        EXPECT_EQ(levels.at("p888_pin_3_D1"), c.d1);
        EXPECT_EQ(levels.at("gap"), (Levels{{0, '0'}, {1, '1'}, {3, '0'}}));
    }
}

TEST(Trace, VcdMarksTheDroppedStartAsUnknown) {
    const trace::Recording recording = recordingOf({{888, 1, 0}, {888, 0, 1}, {888, 1, 2}}, 2);
    const auto levels = levelsOf(vcdOf(recording));
    EXPECT_EQ(levels.at("gap"), (Levels{{0, '1'}, {1, '0'}}));
    EXPECT_EQ(levels.at("p888_pin_2_D0"), (Levels{{0, 'x'}, {1, '0'}, {2, '1'}}));
}

// The dump written as the reads come, taken in whatever parts: the header before any read,
// the receiver's three registers declared, the same levels as the saved dump's for them, and
// a read of any other port as other_port with the three unknown.
TEST(Trace, TheLiveDumpHasTheSavedDumpsLevelsAndMarksOtherPorts) {
    const std::vector<Read> reads{{889, 0x80, 0}, {889, 0x00, 1}, {889, 0x00, 4}, {632, 0xFF, 5},
                                  {632, 0xFE, 6}, {888, 0x02, 7}, {890, 0x0B, 8}, {890, 0x0B, 9}};
    trace::LiveVcd live(trace::GapLevels::Unknown);
    std::string dump = live.take();
    EXPECT_NE(dump.find("$enddefinitions $end"), std::string::npos);
    std::vector<std::int64_t> timesTaken;
    for (const Read& read : reads) {
        live.add({read.port, static_cast<std::uint8_t>(read.value),
                  std::chrono::milliseconds(read.ms) + 250us});
        if (read.ms % 3 == 0) {
            dump += live.take();
            timesTaken.push_back(read.ms);
        }
    }
    dump += live.finish();
    const auto levels = levelsOf(dump);
    // Each take moves the time on to its last read, so a reader shows the port live.
    for (const std::int64_t ms : timesTaken)
        EXPECT_NE(dump.find("\n#" + std::to_string(ms) + "\n"), std::string::npos) << ms;
    EXPECT_EQ(levels.at("other_port"), (Levels{{0, '0'}, {5, '1'}, {7, '0'}}));
    EXPECT_EQ(levels.at("gap"), (Levels{{0, '0'}, {2, '1'}, {4, '0'}}));
    EXPECT_FALSE(levels.contains("p632_bit_0"));

    const auto saved = levelsOf(vcdOf(recordingOf(reads)));
    for (const char* name :
         {"p889_pin_11_BUSY", "p888_pin_3_D1", "p890_pin_1_nSTROBE", "p890_pin_16_nINIT"}) {
        // The saved dump knows 632 and so needs no other_port; its levels are the same.
        EXPECT_EQ(levels.at(name), saved.at(name)) << name;
    }
    EXPECT_TRUE(dump.ends_with("\n#10\n")) << dump;
}

// What the panel sends is in the live dump too, in its own scopes, as it is sent: the last
// byte before the end (the sleep timer's 0x3B) is its last word.
TEST(Trace, TheLiveDumpCarriesTheBytesSentAsTheyAreSent) {
    trace::LiveVcd live(trace::GapLevels::Unknown);
    std::string dump = live.take();
    EXPECT_NE(dump.find("$scope module sent890 $end"), std::string::npos) << dump;
    EXPECT_NE(dump.find("$scope module sent888 $end"), std::string::npos) << dump;
    live.add({890, 0x3A, 0ms});
    live.addSent({890, 0x3A, 0ms});
    live.add({890, 0x3A, 1ms});
    live.addSent({888, 0x01, 1ms});
    live.add({890, 0x3A, 2ms});
    live.addSent({890, 0x3B, 2ms});
    dump += live.finish();
    const auto levels = levelsOf(dump);
    EXPECT_EQ(levels.at("sent890_pin_1_nSTROBE"), (Levels{{0, 'x'}, {0, '1'}, {2, '0'}}));
    EXPECT_EQ(levels.at("sent888_pin_2_D0"), (Levels{{0, 'x'}, {1, '1'}}));
    EXPECT_EQ(levels.at("p890_pin_1_nSTROBE"), (Levels{{0, 'x'}, {0, '1'}}));
}

// A read of the monitor, or a byte the panel sent, at a moment in microseconds.
struct Event {
    bool sent;
    int port;
    int value;
    std::int64_t us;
};

trace::Recording recordingWithSent(const std::vector<Event>& events) {
    trace::Recording recording(1000);
    for (const Event& event : events) {
        const trace::MonitorSample sample{event.port, static_cast<std::uint8_t>(event.value),
                                          std::chrono::microseconds(event.us)};
        if (event.sent)
            recording.addSent(sample);
        else
            recording.add(sample);
    }
    return recording;
}

constexpr bool Monitor = false;
constexpr bool Sent = true;

struct SentCase {
    const char* name;
    std::vector<Event> events;
    std::string csv;
};

class SentCases : public ::testing::TestWithParam<SentCase> {};

TEST_P(SentCases, AreKeptBesideTheReadsAtTheMillisecondWritten) {
    EXPECT_EQ(csvOf(recordingWithSent(GetParam().events)), GetParam().csv);
}

INSTANTIATE_TEST_SUITE_P(
    Trace, SentCases,
    ::testing::Values(
        SentCase{"BetweenTwoReadsAtItsOwnMillisecond",
                 {{Monitor, 888, 0, 10'000},
                  {Monitor, 888, 0, 11'000},
                  {Sent, 890, 0x3A, 11'600},
                  {Monitor, 888, 0, 12'000}},
                 "time_ms,port,value,mark\n0,888,0,\n1,890,58,sent\n3,,,end\n"},
        SentCase{"BeforeTheFirstReadTheLastToEachRegisterIsItsLevelAtTheStart",
                 {{Sent, 890, 0x3A, 1'000},
                  {Sent, 888, 94, 2'000},
                  {Sent, 890, 0x32, 3'000},
                  {Monitor, 888, 94, 10'000}},
                 "time_ms,port,value,mark\n0,888,94,\n0,890,58,sent\n0,888,94,sent\n"
                 "0,890,50,sent\n1,,,end\n"},
        // The sleep timer's last byte: the monitor never reads again, and the recording still
        // ends with it.
        SentCase{"TheLastWordAfterTheLastReadLengthensTheRecording",
                 {{Monitor, 890, 0x3A, 0}, {Monitor, 890, 0x3A, 1'000}, {Sent, 890, 0x3B, 4'200}},
                 "time_ms,port,value,mark\n0,890,58,\n4,890,59,sent\n5,,,end\n"},
        SentCase{"RowsInTimeWhateverOrderTheyCame",
                 {{Monitor, 888, 1, 0},
                  {Sent, 888, 2, 1'500},
                  {Sent, 888, 3, 1'700},
                  {Monitor, 888, 1, 1'000},
                  {Monitor, 888, 3, 2'000}},
                 "time_ms,port,value,mark\n0,888,1,\n1,888,2,sent\n1,888,3,sent\n"
                 "2,888,3,\n3,,,end\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the panel sent has scopes of its own, a wire a pin the register drives, named apart
// from every monitored wire, at the pins' levels (the control register's inversions undone);
// a register the panel never wrote has none.
TEST(Trace, VcdGivesEachRegisterWrittenAScopeOfItsPinsLevels) {
    const std::string vcd = vcdOf(recordingWithSent(std::vector<Event>{
        {Monitor, 890, 0x3A, 0}, {Monitor, 890, 0x3A, 1'000}, {Sent, 890, 0x3B, 2'500}}));
    EXPECT_NE(vcd.find("$scope module sent890 $end\n$var wire 1 * sent890_pin_1_nSTROBE $end\n"
                       "$var wire 1 + sent890_pin_14_nAUTOFEED $end\n"
                       "$var wire 1 , sent890_pin_16_nINIT $end\n"
                       "$var wire 1 - sent890_pin_17_nSELECTIN $end\n$upscope $end\n"),
              std::string::npos)
        << vcd;
    EXPECT_EQ(vcd.find("$scope module sent888"), std::string::npos) << vcd;
    const auto levels = levelsOf(vcd);
    // 0x3B: bits 0, 1 and 3 set; nSTROBE, nAUTOFEED and nSELECTIN inverted.
    EXPECT_EQ(levels.at("sent890_pin_1_nSTROBE"), (Levels{{0, 'x'}, {2, '0'}}));
    EXPECT_EQ(levels.at("sent890_pin_14_nAUTOFEED"), (Levels{{0, 'x'}, {2, '0'}}));
    EXPECT_EQ(levels.at("sent890_pin_16_nINIT"), (Levels{{0, 'x'}, {2, '0'}}));
    EXPECT_EQ(levels.at("sent890_pin_17_nSELECTIN"), (Levels{{0, 'x'}, {2, '0'}}));
    // The monitor's wire of the same pin read 0x3A to the end: nSTROBE high.
    EXPECT_EQ(levels.at("p890_pin_1_nSTROBE"), (Levels{{0, 'x'}, {0, '1'}}));
    EXPECT_TRUE(vcd.ends_with("\n#3\n")) << vcd;
}

TEST(Trace, VcdTimesNeverGoBackWhereSentBytesAndReadsInterleave) {
    const std::string vcd = vcdOf(recordingWithSent(std::vector<Event>{{Monitor, 888, 0, 0},
                                                                       {Monitor, 888, 0, 1'000},
                                                                       {Sent, 888, 0xFF, 1'200},
                                                                       {Monitor, 888, 0xFF, 2'000},
                                                                       {Sent, 888, 0x01, 2'300},
                                                                       {Monitor, 888, 0x01, 3'000},
                                                                       {Sent, 888, 0x00, 5'000}}));
    const auto levels = levelsOf(vcd);
    EXPECT_EQ(levels.at("sent888_pin_2_D0"), (Levels{{0, 'x'}, {1, '1'}, {5, '0'}}));
    EXPECT_EQ(levels.at("sent888_pin_9_D7"), (Levels{{0, 'x'}, {1, '1'}, {2, '0'}}));
    EXPECT_EQ(levels.at("p888_pin_9_D7"), (Levels{{0, 'x'}, {0, '0'}, {2, '1'}, {3, '0'}}));
    std::int64_t time = 0;
    std::istringstream in(vcd);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with('#')) {
            EXPECT_GE(std::stoll(line.substr(1)), time) << line;
            time = std::stoll(line.substr(1));
        }
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(TraceFile, TheNamesEndingChoosesTheFormat) {
    QTemporaryDir dir;
    const trace::Recording recording = recordingOf({{888, 7, 0}});
    for (const char* name : {"a.csv", "b.CSV", "c.vcd", "d.VcD"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_EQ(trace::SaveTrace(recording, path), std::nullopt) << name;
        EXPECT_EQ(contentsOf(path).startsWith("time_ms,"),
                  path.endsWith(QStringLiteral("csv"), Qt::CaseInsensitive))
            << name;
    }
    const auto problem = trace::SaveTrace(recording, dir.filePath(QStringLiteral("e.txt")));
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->contains(QStringLiteral("e.txt"))) << problem->toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("e.txt"))));
}

// A write that fails part way, as on a full disk: the file size limit, with its signal ignored
// so that the write itself reports the failure.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedSignal_);
    }

private:
    rlimit saved_{};
    void (*savedSignal_)(int) = nullptr;
};

TEST(TraceFile, AFailedSaveSaysWhyAndLeavesTheFileThereAsItWas) {
    QTemporaryDir dir;
    std::vector<Read> toggling;
    for (int ms = 0; ms < 5000; ++ms)
        toggling.push_back({888, ms % 2, ms});
    const trace::Recording recording = recordingOf(toggling);
    const QString kept = dir.filePath(QStringLiteral("kept.vcd"));
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("an earlier trace\n");
    }
    QFile plainFile(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    struct Failure {
        QString path;
        std::function<std::optional<QString>()> save;
    };
    const std::vector<Failure> failures{
        {kept,
         [&] {
             const FileSizeLimit limit(4096);
             return trace::SaveTrace(recording, kept);
         }},
        {dir.filePath(QStringLiteral("plain/t.csv")),
         [&] { return trace::SaveTrace(recording, dir.filePath(QStringLiteral("plain/t.csv"))); }},
        {dir.filePath(QStringLiteral("gone/t.vcd")),
         [&] { return trace::SaveTrace(recording, dir.filePath(QStringLiteral("gone/t.vcd"))); }},
    };
    for (const Failure& failure : failures) {
        const std::optional<QString> problem = failure.save();
        ASSERT_TRUE(problem) << failure.path.toStdString();
        EXPECT_TRUE(problem->contains(failure.path)) << problem->toStdString();
    }
    EXPECT_EQ(contentsOf(kept), "an earlier trace\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("kept.vcd"), QStringLiteral("plain")}));
}

// A link planted at the trace's name (another user's, in a shared folder such as /tmp) is
// replaced by the trace, never followed: the file it points to stays as it was.
TEST(TraceFile, ALinkAtTheNameIsReplacedNotFollowed) {
    QTemporaryDir dir;
    const trace::Recording recording = recordingOf({{888, 1, 0}, {888, 2, 1}});
    const QString victim = dir.filePath(QStringLiteral("authorized_keys"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ssh-ed25519 AAAA\n");
    }
    for (const char* const name : {"run.vcd", "run.csv"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(QFile::link(victim, path));
        EXPECT_EQ(trace::SaveTrace(recording, path), std::nullopt);
        EXPECT_FALSE(QFileInfo(path).isSymLink()) << name;
        EXPECT_TRUE(contentsOf(path).contains("888")) << contentsOf(path).toStdString();
    }
    EXPECT_EQ(contentsOf(victim), "ssh-ed25519 AAAA\n");
}

TEST(RecordToFile, WhenTheFileCannotBeWrittenTheTraceGoesToTheTemporaryDirectory) {
    QTemporaryDir dir;
    QTemporaryDir temporary;
    const bool tmpWasSet = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toLocal8Bit());
    trace::SampleStream monitor;
    QStringList said;
    bool saved = true;
    {
        const RecordToFile record(monitor, dir.filePath(QStringLiteral("gone/t.csv")));
        monitor.publish({888, 6, 0ms});
        monitor.publish({888, 9, 1ms});
        saved = record.save([&said](const QString& text) { said << text; });
    }
    if (tmpWasSet)
        qputenv("TMPDIR", savedTmp);
    else
        qunsetenv("TMPDIR");
    EXPECT_FALSE(saved);
    const QStringList spare = QDir(temporary.path()).entryList(QDir::Files);
    ASSERT_EQ(spare.size(), 1);
    EXPECT_TRUE(spare.first().endsWith(QStringLiteral(".csv")));
    const QString sparePath = QDir(temporary.path()).filePath(spare.first());
    EXPECT_EQ(contentsOf(sparePath), "time_ms,port,value,mark\n0,888,6,\n1,888,9,\n2,,,end\n");
    ASSERT_EQ(said.size(), 2) << said.join(u'|').toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("gone/t.csv")));
    EXPECT_TRUE(said[1].contains(sparePath));
}

} // namespace
