// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Direct port access only from a program file that root alone can change, the folders above it
// included: told through the refusals, with the whole I/O space given back and the device tried.
#include "FakeSystemCalls.h"
#include "PortAccess.h"
#include "ProgramFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr uid_t Ham = 1000;

io::FileFacts file(uid_t owner, mode_t mode, ino_t inode = 100) {
    return {owner, S_IFREG | mode, 1, inode};
}

io::FileFacts folder(uid_t owner, mode_t mode, ino_t inode) {
    return {owner, S_IFDIR | mode, 1, inode};
}

// A symbolic link, which lstat sees in place of a folder.
io::FileFacts linkToAnywhere() {
    return {0, S_IFLNK | 0777, 1, 2};
}

// The program run from a path, with the folders above it as given.
void runFrom(FakeSystemCalls& calls, const std::string& path, const io::FileFacts& running,
             std::map<std::string, io::FileFacts> folders) {
    calls.programPath = path;
    calls.runningFile = running;
    calls.paths = std::move(folders);
    calls.paths[path] = running;
}

struct FaultCase {
    const char* name;
    std::function<void(FakeSystemCalls&)> arrange;
    std::string refusal;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgramFileFault : public ::testing::TestWithParam<FaultCase> {};

// The capability is there (ioperm answers), but the file could be changed or replaced by a user:
// nothing is forked, the permission goes at once, and the device is tried as without one.
TEST_P(ProgramFileFault, RefusesTheDirectWayAndSaysWhy) {
    FakeSystemCalls calls;
    calls.iopermResult = 0;
    GetParam().arrange(calls);
    const io::PortAccess access = io::OpenPortAccess(calls);
    EXPECT_EQ(access.way, io::PortWay::Simulated);
    EXPECT_THAT(calls.calls, ElementsAre("ioperm 0 65536 on", "ioperm 0 65536 off",
                                         "drop capabilities", "open /dev/parport0"));
    EXPECT_TRUE(calls.permitted.none());
    EXPECT_THAT(access.refusals,
                ElementsAre("Direct port access was refused: " + GetParam().refusal,
                            HasSubstr("/dev/parport0 could not be opened")));
    EXPECT_FALSE(io::ThisProgram(calls).onlyRootCanChange);
}

const std::map<std::string, io::FileFacts> homeFolders{
    {"/home/ham/build", folder(Ham, 0755, 4)},
    {"/home/ham", folder(Ham, 0700, 3)},
    {"/home", folder(0, 0755, 2)},
    {"/", folder(0, 0755, 1)},
};

INSTANTIATE_TEST_SUITE_P(
    PortAccess, ProgramFileFault,
    ::testing::Values(
        // As the build leaves it, given the capability there.
        FaultCase{"OwnedByItsUser",
                  [](FakeSystemCalls& calls) {
                      runFrom(calls, "/home/ham/build/dorvikel", file(Ham, 0755), homeFolders);
                  },
                  "/home/ham/build/dorvikel is owned by user 1000, not by root, and its owner "
                  "could change it and keep the capability."},
        FaultCase{"OwnedByRootInTheUsersFolder",
                  [](FakeSystemCalls& calls) {
                      runFrom(calls, "/home/ham/build/dorvikel", file(0, 0755), homeFolders);
                  },
                  "/home/ham/build/dorvikel lies in the folder /home/ham/build, which users other "
                  "than root can change (owner 1000, mode 0755), so the file could be replaced "
                  "there."},
        // A root-owned folder in the user's: the user renames it away, and puts another there.
        FaultCase{"InARootFolderInTheUsersFolder",
                  [](FakeSystemCalls& calls) {
                      auto folders = homeFolders;
                      folders["/home/ham/build"] = folder(0, 0755, 4);
                      runFrom(calls, "/home/ham/build/dorvikel", file(0, 0755), folders);
                  },
                  "/home/ham/build/dorvikel lies in the folder /home/ham, which users other than "
                  "root can change (owner 1000, mode 0700), so the file could be replaced "
                  "there."},
        FaultCase{"WritableByItsGroup",
                  [](FakeSystemCalls& calls) {
                      calls.runningFile = calls.paths["/usr/bin/dorvikel"] = file(0, 0775);
                  },
                  "/usr/bin/dorvikel can be written by users other than root (mode 0775)."},
        FaultCase{"WritableByEveryone",
                  [](FakeSystemCalls& calls) {
                      calls.runningFile = calls.paths["/usr/bin/dorvikel"] = file(0, 04757);
                  },
                  "/usr/bin/dorvikel can be written by users other than root (mode 4757)."},
        // As /usr/local was, root's but the group staff's to write.
        FaultCase{"InAFolderItsGroupCanWrite",
                  [](FakeSystemCalls& calls) { calls.paths["/usr/bin"] = folder(0, 02775, 3); },
                  "/usr/bin/dorvikel lies in the folder /usr/bin, which users other than root can "
                  "change (owner 0, mode 2775), so the file could be replaced there."},
        // Sticky or not: a strict rule, said once, rather than one that holds in some folders.
        FaultCase{"InTheTemporaryFolder",
                  [](FakeSystemCalls& calls) {
                      runFrom(calls, "/tmp/dorvikel", file(0, 0755),
                              {{"/tmp", folder(0, 01777, 2)}, {"/", folder(0, 0755, 1)}});
                  },
                  "/tmp/dorvikel lies in the folder /tmp, which users other than root can change "
                  "(owner 0, mode 1777), so the file could be replaced there."},
        FaultCase{"ALinkAlongTheWay",
                  [](FakeSystemCalls& calls) { calls.paths["/usr"] = linkToAnywhere(); },
                  "/usr/bin/dorvikel is no longer the file the program was started from."},
        FaultCase{
            "ReplacedSinceItStarted",
            [](FakeSystemCalls& calls) { calls.paths["/usr/bin/dorvikel"] = file(0, 0755, 101); },
            "/usr/bin/dorvikel is no longer the file the program was started from."},
        FaultCase{"RemovedSinceItStarted",
                  [](FakeSystemCalls& calls) { calls.programPath = "/usr/bin/dorvikel (deleted)"; },
                  "/usr/bin/dorvikel (deleted) is no longer the file the program was started "
                  "from."},
        FaultCase{"NotToBeExamined",
                  [](FakeSystemCalls& calls) { calls.programFileResult = -EACCES; },
                  "the program's own file could not be examined (Permission denied)."}),
    [](const auto& info) { return std::string(info.param.name); });

// Installed as the package does it, or as the notice says: the direct way.
TEST(ProgramFile, ARootOwnedCopyInRootOwnedFoldersTakesTheDirectWay) {
    for (mode_t mode : {0755, 0750, 0700, 04755}) {
        FakeSystemCalls calls;
        calls.iopermResult = 0;
        runFrom(calls, "/usr/local/bin/dorvikel", file(0, mode),
                {{"/usr/local/bin", folder(0, 0755, 4)},
                 {"/usr/local", folder(0, 0755, 3)},
                 {"/usr", folder(0, 0755, 2)},
                 {"/", folder(0, 0755, 1)}});
        const io::PortAccess access = io::OpenPortAccess(calls);
        EXPECT_EQ(access.way, io::PortWay::Direct) << std::oct << mode;
        EXPECT_THAT(access.refusals, ::testing::IsEmpty()) << std::oct << mode;
        EXPECT_TRUE(io::ThisProgram(calls).onlyRootCanChange) << std::oct << mode;
    }
}

// Without the capability the system's own refusal is the reason, and the only one given.
TEST(ProgramFile, WithoutTheCapabilityOnlyTheSystemsRefusalIsSaid) {
    FakeSystemCalls calls;
    calls.iopermResult = -EPERM;
    runFrom(calls, "/home/ham/build/dorvikel", file(Ham, 0755), homeFolders);
    const io::PortAccess access = io::OpenPortAccess(calls);
    EXPECT_THAT(access.refusals,
                ElementsAre("Direct port access was refused (ioperm: Operation not permitted).",
                            HasSubstr("/dev/parport0")));
    const io::ProgramPlace program = io::ThisProgram(calls);
    EXPECT_EQ(program.path, "/home/ham/build/dorvikel");
    EXPECT_FALSE(program.onlyRootCanChange);
}

} // namespace
