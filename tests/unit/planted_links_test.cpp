// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A link planted at each name the program writes, symbolic or hard, pointing at a file of the
// user's: whatever the user does, the file pointed at stays as it was, and what the program
// writes lands in a new regular file of its own (or, for a station list named through a link,
// is refused and said).
#include "ComboBox.h"
#include "FakeSystemCalls.h"
#include "KeptWrites.h"
#include "PanelFixture.h"
#include "PortAccess.h"
#include "RecordToFile.h"
#include "SampleStream.h"
#include "SpeedButton.h"
#include "StationBook.h"
#include "io.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;

enum class Place { StationList, KeptLines, KeptLinesNewName, Trace };
enum class Link { Symbolic, Hard };

// A valid station list, so that a list read through a link is one the menu can change.
constexpr char Precious[] = "7 Alpha\n";

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

struct stat statusOf(const QString& path) {
    struct stat info = {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

bool regularAlone(const QString& path) {
    const struct stat info = statusOf(path);
    return S_ISREG(info.st_mode) && info.st_nlink == 1;
}

class PlantedLinks : public PanelTest,
                     public ::testing::WithParamInterface<std::tuple<Place, Link>> {
protected:
    PlantedLinks() {
        QFile file(precious);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Precious);
        file.close();
        EXPECT_TRUE(QDir().mkpath(stateFolder));
    }

    void plant(const QString& at) {
        const QByteArray target = QFile::encodeName(precious);
        const QByteArray name = QFile::encodeName(at);
        ASSERT_EQ(std::get<Link>(GetParam()) == Link::Symbolic
                      ? ::symlink(target.constData(), name.constData())
                      : ::link(target.constData(), name.constData()),
                  0);
    }

    // The receiver on the parallel-port device, its kept lines on this disk.
    void startOnTheDevice() {
        calls.iopermResult = -EPERM;
        calls.openResult = FakeSystemCalls::DeviceFd;
        calls.userFilesOnDisk = true;
        calls.variables["XDG_STATE_HOME"] = dir.path().toStdString();
        access = io::OpenPortAccess(calls);
        useDevice.emplace(*access.backend);
        show();
    }

    // Saves the tuning code as a station through the list's menu, as a user does.
    void saveStationByKeys() {
        QObject::connect(form->Stations, &userfiles::StationBook::problem,
                         [this](const QString& text) { problems.append(text); });
        form->Stations->useFile(list);
        show();
        saveAsStationByKeys(QStringLiteral("Delta"));
    }

    QTemporaryDir dir;
    const QString precious = dir.filePath("precious");
    const QString list = dir.filePath("stations");
    const QString stateFolder = dir.filePath("dorvikel");
    const QString kept = stateFolder + "/dev-parport0.control";
    const QString trace = dir.filePath("trace.vcd");
    FakeSystemCalls calls;
    io::PortAccess access;
    std::optional<io::ScopedPortBackend> useDevice;
    QStringList problems;
};

TEST_P(PlantedLinks, NothingIsWrittenThroughTheLink) {
    const auto [place, link] = GetParam();
    switch (place) {
    case Place::StationList:
        plant(list);
        saveStationByKeys();
        if (link == Link::Symbolic) {
            EXPECT_TRUE(S_ISLNK(statusOf(list).st_mode));
            ASSERT_FALSE(problems.isEmpty());
            EXPECT_THAT(problems.back().toStdString(), HasSubstr("it is a symbolic link"));
        } else {
            EXPECT_TRUE(regularAlone(list));
            EXPECT_TRUE(contentsOf(list).endsWith("\n7 Alpha\n0 Delta\n"))
                << contentsOf(list).toStdString();
        }
        break;
    case Place::KeptLines:
    case Place::KeptLinesNewName:
        plant(place == Place::KeptLines ? kept : kept + ".new");
        startOnTheDevice();
        click(form->SpeedButton6);
        io::SettleKeptWrites();
        EXPECT_TRUE(regularAlone(kept));
        EXPECT_EQ(contentsOf(kept),
                  QByteArray::number(calls.control & 0x0F, 16).toUpper().prepend("0x0") + '\n');
        break;
    case Place::Trace: {
        plant(trace);
        trace::SampleStream monitor;
        const RecordToFile recording(monitor, trace);
        QString said;
        EXPECT_TRUE(recording.save([&](const QString& text) { said += text; }));
        EXPECT_TRUE(said.isEmpty()) << said.toStdString();
        EXPECT_TRUE(regularAlone(trace));
        EXPECT_TRUE(contentsOf(trace).startsWith("$comment DORVIKEL"));
        break;
    }
    }
    EXPECT_EQ(contentsOf(precious), Precious);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Place, Link>>& info) {
    static constexpr const char* Places[] = {"StationList", "KeptLines", "KeptLinesNewName",
                                             "Trace"};
    return std::string(Places[static_cast<int>(std::get<Place>(info.param))]) +
           (std::get<Link>(info.param) == Link::Symbolic ? "Symbolic" : "Hard");
}

INSTANTIATE_TEST_SUITE_P(EachPlace, PlantedLinks,
                         ::testing::Combine(::testing::Values(Place::StationList, Place::KeptLines,
                                                              Place::KeptLinesNewName,
                                                              Place::Trace),
                                            ::testing::Values(Link::Symbolic, Link::Hard)),
                         caseName);

// A trace that cannot be written where asked goes to a name of its own in the temporary
// folder: a new regular file only its user can read, never one found there.
TEST(SpareTrace, IsANewFileOfItsOwnInTheTemporaryFolder) {
    QTemporaryDir dir;
    const QByteArray temporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    trace::SampleStream monitor;
    const RecordToFile recording(monitor, dir.filePath("gone/trace.vcd"));
    QString said;
    EXPECT_FALSE(recording.save([&](const QString& text) { said += text; }));
    if (temporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temporary);

    const QStringList made = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(made.size(), 1) << made.join(u' ').toStdString();
    EXPECT_THAT(made.front().toStdString(), ::testing::MatchesRegex("dorvikel-trace-.*\\.vcd"));
    const QString spare = dir.filePath(made.front());
    EXPECT_THAT(said.toStdString(), HasSubstr("saved in " + spare.toStdString() + " instead"));
    EXPECT_TRUE(regularAlone(spare));
    EXPECT_EQ(statusOf(spare).st_mode & 07777, static_cast<mode_t>(0600));
}

} // namespace
