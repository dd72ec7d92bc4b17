// Two users and a station list shared through a folder one of them can write. The victim's
// panel uses /shared/club/list, a link to /shared/link, a link to the real list; while it runs,
// the other user turns /shared/link onto the victim's ~/.bashrc, and the victim then saves a
// station from the list's menu. Each user is a process of its own with its own ids, forked
// from this one (which must be root to make them); the victim's is the panel's.
#include "ComboBox.h"
#include "PanelFixture.h"
#include "StationBook.h"

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Ids no account on a test machine has.
constexpr uid_t Victim = 64101;
constexpr uid_t Attacker = 64102;
constexpr char Bashrc[] = "alias ll='ls -l'\n";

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
        ::chmod(encoded(root.path()).constData(), 0755);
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

    // The victim's panel: the list taken into use, then, once the link is turned, a station
    // saved from the list's menu with the keys. Says on `told` what the panel told.
    [[noreturn]] void victimsPanel(int ready, int turned, int told) {
        become(Victim);
        ::alarm(20); // a panel stuck in the child ends it, and the test says so
        QStringList problems;
        QObject::connect(form->Stations, &stations::StationBook::problem,
                         [&problems](const QString& text) { problems.append(text); });
        form->Stations->useFile(club + "/list");
        const bool listTaken = form->Stations->table().size() == 2;
        char signal = 'r';
        char go = 0;
        if (::write(ready, &signal, 1) != 1 || ::read(turned, &go, 1) != 1)
            ::_exit(91);
        show();
        form->activateWindow();
        form->ComboBox2->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            ::_exit(92);
        QTest::keyClick(menu, Qt::Key_S);
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            ::_exit(93);
        auto* field = dialog->findChild<QLineEdit*>();
        TypeText(field, QStringLiteral("$(id>/tmp/pwned)"));
        QTest::keyClick(field, Qt::Key_Return);
        const QByteArray text = problems.join(u'\n').toUtf8();
        if (::write(told, text.constData(), static_cast<std::size_t>(text.size())) != text.size())
            ::_exit(94);
        ::_exit(listTaken ? 0 : 95);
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

    QTemporaryDir root;
    const QString home = root.filePath("victim");
    const QString bashrc = home + "/.bashrc";
    const QString shared = root.filePath("shared");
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
    ASSERT_EQ(::pipe(turned), 0);
    ASSERT_EQ(::pipe(told), 0);
    const pid_t victim = ::fork();
    ASSERT_GE(victim, 0);
    if (victim == 0)
        victimsPanel(ready[1], turned[0], told[1]);
    ::close(told[1]);
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0)
        attacker();
    EXPECT_EQ(waitFor(other), 0);
    ASSERT_EQ(::write(turned[1], &signal, 1), 1);
    QByteArray said;
    char chunk[512];
    for (ssize_t got; (got = ::read(told[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, got);
    EXPECT_EQ(waitFor(victim), 0) << said.toStdString();
    for (int fd : {ready[0], ready[1], turned[0], turned[1], told[0]})
        ::close(fd);

    QFile file(bashrc);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Bashrc);
    EXPECT_TRUE(said.contains("a folder other users can write")) << said.toStdString();
    EXPECT_TRUE(said.contains("it is a symbolic link")) << said.toStdString();
}

} // namespace
