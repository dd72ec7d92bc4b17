// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one writer on a real folder: the mode a file keeps, and what a failure on the
// way leaves (the old file as it was and nothing new beside it).
#include "FileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string pathOf(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

mode_t modeOf(const QString& path) {
    struct stat info = {};
    EXPECT_EQ(::lstat(pathOf(path).c_str(), &info), 0);
    return info.st_mode & 07777;
}

QStringList everyName(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

class FileWriter : public ::testing::Test {
protected:
    void makeOld(const QByteArray& text, mode_t mode) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        ASSERT_EQ(::chmod(pathOf(path).c_str(), mode), 0);
    }

    QByteArray contents() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("list");
};

// The umask narrows nothing that was there, and widens nothing new: a replaced file keeps its
// mode, a new one is its owner's alone.
TEST_F(FileWriter, KeepsTheOldFilesModeAndMakesANewOneOwnerOnly) {
    const mode_t mask = ::umask(0);
    EXPECT_EQ(filewrite::WriteWholeFile(pathOf(path), "one\n"), 0);
    EXPECT_EQ(modeOf(path), static_cast<mode_t>(0600));
    ASSERT_EQ(::chmod(pathOf(path).c_str(), 0640), 0);
    ::umask(077);
    EXPECT_EQ(filewrite::WriteWholeFile(pathOf(path), "two\n"), 0);
    ::umask(mask);
    EXPECT_EQ(modeOf(path), static_cast<mode_t>(0640));
    EXPECT_EQ(contents(), "two\n");
    EXPECT_EQ(everyName(dir.path()), QStringList{"list"});
}

// A write past the file size limit (as an inherited ulimit -f gives, with SIGXFSZ ignored)
// fails half-way: the old file stays whole and the half-written one is gone.
TEST_F(FileWriter, AFailedWriteLeavesTheOldFileAndNothingBesideIt) {
    makeOld("old\n", 0644);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &small);
        ::_exit(filewrite::WriteWholeFile(pathOf(path), "longer than eight bytes\n"));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EFBIG);
    EXPECT_EQ(contents(), "old\n");
    EXPECT_EQ(modeOf(path), static_cast<mode_t>(0644));
    EXPECT_EQ(everyName(dir.path()), QStringList{"list"});
}

struct RefusalCase {
    const char* what;
    int (*plant)(const char* at); // what is at the name first
    filewrite::LinkAtName link;
    int error;
};

// Where nothing is written, nothing is left, and what was at the name stays.
class RefusedWrite : public FileWriter, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedWrite, LeavesWhatIsThere) {
    ASSERT_EQ(GetParam().plant(pathOf(path).c_str()), 0);
    const QStringList before = everyName(dir.path());
    EXPECT_EQ(filewrite::WriteWholeFile(pathOf(path), "new\n", GetParam().link), GetParam().error);
    EXPECT_EQ(everyName(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWrite,
    ::testing::Values(RefusalCase{"AFolderAtTheName",
                                  [](const char* at) { return ::mkdir(at, 0700); },
                                  filewrite::LinkAtName::Replace, EISDIR},
                      RefusalCase{"ALinkWhereLinksAreRefused",
                                  [](const char* at) { return ::symlink("elsewhere", at); },
                                  filewrite::LinkAtName::Refuse, ELOOP}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FileWriter, AFolderThatIsNotThereIsNamedAndNotMade) {
    EXPECT_EQ(filewrite::WriteWholeFile(pathOf(dir.filePath("gone/list")), "new\n"), ENOENT);
    EXPECT_TRUE(everyName(dir.path()).isEmpty());
}

TEST(FreshFile, TakesANameOfItsOwnAndIsGoneIfNeverCommitted) {
    QTemporaryDir dir;
    std::string first;
    {
        filewrite::FileWriter one = filewrite::FileWriter::Fresh(pathOf(dir.path()), "t-", ".csv");
        ASSERT_EQ(one.open(), 0);
        ASSERT_EQ(one.write("a\n"), 0);
        ASSERT_EQ(one.commit(), 0);
        first = one.path();
        filewrite::FileWriter abandoned =
            filewrite::FileWriter::Fresh(pathOf(dir.path()), "t-", ".csv");
        ASSERT_EQ(abandoned.open(), 0);
        EXPECT_NE(abandoned.path(), first);
    }
    const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(pathOf(dir.filePath(names.front())), first);
}

} // namespace
