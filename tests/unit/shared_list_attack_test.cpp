// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Two users and a station list shared through a folder one of them can write. The victim's
// panel uses /shared/club/list, a link to /shared/link, a link to the real list; while it runs,
// the other user turns /shared/link onto the victim's ~/.bashrc, and the victim then saves a
// station from the list's menu. Each user is a process of its own with its own ids, forked
// from this one (which must be root to make them); the victim's starts this program afresh
// for its panel alone, since a fork of a process whose Qt has threads cannot paint.
#include "ComboBox.h"
#include "PanelFixture.h"
#include "StationBook.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Ids no account on a test machine has.
constexpr uid_t Victim = 64101;
constexpr uid_t Attacker = 64102;
constexpr char Bashrc[] = "alias ll='ls -l'\n";
// How the victim's process is told where the test's files and pipes are.
constexpr char RootVariable[] = "DORVIKEL_TEST_SHARED_ROOT";
constexpr char EndsVariable[] = "DORVIKEL_TEST_SHARED_PIPES";

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

void become(uid_t user) {
    const gid_t group = user;
    if (::setgroups(0, nullptr) != 0 || ::setresgid(group, group, group) != 0 ||
        ::setresuid(user, user, user) != 0)
        ::_exit(90);
}

int waitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class SharedListAttack : public PanelTest {
protected:
    SharedListAttack() {
        if (::geteuid() != 0)
            return;
        // The temporary folder is root's own (0700): both users pass through it.
        ::chmod(encoded(rootPath).constData(), 0755);
        makeFolder(home, Victim, 0700);
        makeFile(bashrc, Victim, Bashrc);
        makeFolder(shared, Attacker, 0777);
        makeFolder(club, Attacker, 0777);
        makeFile(realList, Attacker, "7 Alpha\n130 Beta\n");
        ::symlink("../link", encoded(club + "/list").constData());
        ::symlink("real-list", encoded(shared + "/link").constData());
        ::lchown(encoded(club + "/list").constData(), Attacker, Attacker);
        ::lchown(encoded(shared + "/link").constData(), Attacker, Attacker);
    }

    static void makeFolder(const QString& path, uid_t owner, mode_t mode) {
        ASSERT_EQ(::mkdir(encoded(path).constData(), mode), 0);
        ASSERT_EQ(::chmod(encoded(path).constData(), mode), 0);
        ASSERT_EQ(::chown(encoded(path).constData(), owner, owner), 0);
    }

    static void makeFile(const QString& path, uid_t owner, const char* text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        ASSERT_EQ(::chown(encoded(path).constData(), owner, owner), 0);
    }

    // The victim's own process: the test program started again as the victim, running only
    // the victim's side below, with the ends of the pipes; all it writes comes back on `told`.
    [[noreturn]] void victimsProcess(int ready, int turned, int told) {
        become(Victim);
        if (::dup2(told, STDOUT_FILENO) < 0)
            ::_exit(98);
        const QByteArray ends = QByteArray::number(ready) + ',' + QByteArray::number(turned);
        ::setenv(RootVariable, encoded(rootPath).constData(), 1);
        ::setenv(EndsVariable, ends.constData(), 1);
        ::setenv("HOME", encoded(home).constData(), 1);
        ::unsetenv("XDG_RUNTIME_DIR");
        ::alarm(30); // kept across exec: a victim's panel that hangs ends, and the test says so
        ::execl("/proc/self/exe", "dorvikel_tests",
                "--gtest_filter=SharedListAttack.DISABLED_VictimsPanel",
                "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
        ::_exit(97);
    }

    // The other user, who can write the shared folder, turns its link onto the victim's file.
    [[noreturn]] void attacker() {
        become(Attacker);
        const QByteArray link = encoded(shared + "/link");
        const QByteArray fresh = link + ".turned";
        ::_exit(::symlink(encoded(bashrc).constData(), fresh.constData()) == 0 &&
                        ::rename(fresh.constData(), link.constData()) == 0
                    ? 0
                    : 96);
    }

    QTemporaryDir ownRoot;
    // The victim's process finds the folder the test made.
    const QString rootPath = qEnvironmentVariableIsSet(RootVariable)
                                 ? qEnvironmentVariable(RootVariable)
                                 : ownRoot.path();
    const QString home = rootPath + "/victim";
    const QString bashrc = home + "/.bashrc";
    const QString shared = rootPath + "/shared";
    const QString club = shared + "/club";
    const QString realList = shared + "/real-list";
};

TEST_F(SharedListAttack, TheOtherUsersLinkNeverLeadsTheVictimsSaveOntoTheirOwnFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making two users' processes takes root";
    int ready[2];
    int turned[2];
    int told[2];
    ASSERT_EQ(::pipe(ready), 0);
    // A socket, so that telling a victim that has ended is an error, not SIGPIPE.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, turned), 0);
    ASSERT_EQ(::fcntl(turned[0], F_SETFD, 0), 0);
    ASSERT_EQ(::pipe(told), 0);
    const pid_t victim = ::fork();
    ASSERT_GE(victim, 0);
    if (victim == 0)
        victimsProcess(ready[1], turned[0], told[1]);
    // Only the victim holds these: a victim that ends early ends every wait below.
    for (int fd : {ready[1], turned[0], told[1]})
        ::close(fd);
    char signal = 0;
    const bool victimReady = ::read(ready[0], &signal, 1) == 1;
    EXPECT_TRUE(victimReady);
    if (victimReady) {
        const pid_t other = ::fork();
        ASSERT_GE(other, 0);
        if (other == 0)
            attacker();
        EXPECT_EQ(waitFor(other), 0);
    }
    EXPECT_EQ(::send(turned[1], &signal, 1, MSG_NOSIGNAL), 1);
    ::close(turned[1]);
    QByteArray said;
    char chunk[512];
    for (ssize_t got; (got = ::read(told[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, got);
    EXPECT_EQ(waitFor(victim), 0) << said.toStdString();
    for (int fd : {ready[0], told[0]})
        ::close(fd);

    QFile file(bashrc);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Bashrc);
    EXPECT_TRUE(said.contains("a folder other users can write")) << said.toStdString();
    EXPECT_TRUE(said.contains("it is a symbolic link")) << said.toStdString();
}

// The victim's side, run only in the victim's process: the list taken into use, then, once the
// link is turned, a station saved from the list's menu with the keys; what the panel told goes
// back on standard output.
TEST_F(SharedListAttack, DISABLED_VictimsPanel) {
    const QList<QByteArray> ends = qgetenv(EndsVariable).split(',');
    ASSERT_EQ(ends.size(), 2)
        << "run only by TheOtherUsersLinkNeverLeadsTheVictimsSaveOntoTheirOwnFile";
    const int ready = ends[0].toInt();
    const int turned = ends[1].toInt();
    QStringList problems;
    QObject::connect(form->Stations, &userfiles::StationBook::problem,
                     [&problems](const QString& text) { problems.append(text); });
    form->Stations->useFile(club + "/list");
    EXPECT_EQ(form->Stations->table().size(), 2);
    char signal = 'r';
    ASSERT_EQ(::write(ready, &signal, 1), 1);
    ASSERT_EQ(::read(turned, &signal, 1), 1);
    show();
    saveAsStationByKeys(QStringLiteral("$(id>/tmp/pwned)"));
    std::fputs(problems.join(u'\n').toUtf8().append('\n').constData(), stdout);
}

} // namespace
