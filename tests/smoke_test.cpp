// Starts the real program as a user would, offscreen, and closes it the way a terminal does.
#include <QProcess>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

TEST(Smoke, TheProgramStartsAndClosesCleanly) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(DORVIKEL_BINARY), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // Still running after a while: the window is up and the monitor ticking.
    EXPECT_FALSE(program.waitForFinished(1500));
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
