// The real program's command line: answers without a display, a port or a capability, takes
// the way to the port it is told, refuses mistakes with status 2, and ends by the signal that
// closed it.
#include "ProgramRun.h"
#include "QtPrinters.h"

#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// A normal end gives its exit code as the status and an end by a signal gives -1, so a crash fails
// every case, as they expect 0 or 2.
struct Answer {
    int status;
    QString out;
    QString err;
};

// The program started with no display at all.
Answer answerOf(const QStringList& arguments) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a value such as offscreen, inherited from the test run, would let
    // Qt start without a display and hide that the program had tried to.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(DORVIKEL_BINARY), arguments);
    // Not an ASSERT, which returns without a value and so cannot stand in a function that returns
    // an Answer.
    EXPECT_TRUE(program.waitForFinished(10000));
    // On Unix, QProcess gives the signal's number as the exit code of a killed process, so without
    // this check an end by SIGINT (2) would pass for the refusal status 2.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

struct CommandCase {
    const char* name;
    QStringList arguments;
    int status;
    QString inOut;
    QString inErr;
};

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, AnswersWithoutADisplay) {
    const Answer answer = answerOf(GetParam().arguments);
    EXPECT_EQ(answer.status, GetParam().status) << answer.err.toStdString();
    EXPECT_TRUE(answer.out.contains(GetParam().inOut)) << answer.out.toStdString();
    EXPECT_TRUE(answer.err.contains(GetParam().inErr)) << answer.err.toStdString();
    // The status picks the stream that is compared whole instead of searched: standard error after
    // a success, standard output after a refusal.
    if (GetParam().status == 0)
        EXPECT_EQ(answer.err, "");
    else
        EXPECT_EQ(answer.out, "");
}

// The prefix makes the suite Program/CommandLine, apart from the plain tests below that share the
// name CommandLine. The case names become parts of test names, so they must be unique and hold no
// spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Program, CommandLine,
    ::testing::Values(
        CommandCase{"Help", {"--help"}, 0, "--simulate", ""},
        CommandCase{"ShortHelp", {"-h"}, 0, "--device <path>", ""},
        CommandCase{"Version", {"--version"}, 0, "dorvikel 1.0\n", ""},
        CommandCase{"UnknownOption", {"--frobnicate"}, 2, "", "Unknown option 'frobnicate'"},
        CommandCase{"MissingValue", {"--device"}, 2, "", "Usage: dorvikel"},
        CommandCase{"StrayArgument", {"radio"}, 2, "", "unexpected argument 'radio'"},
        CommandCase{
            "BothWays", {"--simulate", "--device", "/dev/parport1"}, 2, "", "cannot go together"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, SimulateTouchesNoHardwareAndNeedsNoNotice) {
    ProgramRun run({}, {QStringLiteral("--simulate")});
    ASSERT_TRUE(run.started());
    // The wait is meant to run out: a program still running after 1.5 s did not refuse its
    // arguments, and a notice has had time to reach standard error.
    EXPECT_FALSE(run.process.waitForFinished(1500));
    EXPECT_TRUE(run.terminate());
    const QString err = run.standardError();
    EXPECT_FALSE(err.contains(QStringLiteral("could not reach"))) << err.toStdString();
}

TEST(CommandLine, ADeviceThatIsNotThereIsReportedAsTheDefaultDeviceIs) {
    ProgramRun run({}, {QStringLiteral("--device"), QStringLiteral("/nonexistent")});
    ASSERT_TRUE(run.started());
    EXPECT_FALSE(run.process.waitForFinished(1500));
    EXPECT_TRUE(run.terminate());
    const QString err = run.standardError();
    EXPECT_TRUE(err.contains(QStringLiteral("/nonexistent could not be opened (open: No such "
                                            "file or directory)")))
        << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("Direct port access"))) << err.toStdString();
}

// Qt's own options still reach the application.
TEST(CommandLine, QtsOwnOptionsStillWork) {
    ProgramRun run({}, {QStringLiteral("--simulate"), QStringLiteral("-platform"),
                        QStringLiteral("offscreen"), QStringLiteral("-reverse")});
    ASSERT_TRUE(run.started());
    // An option refused as unknown would end the program with status 2 within the wait, as
    // --frobnicate does above.
    EXPECT_FALSE(run.process.waitForFinished(1500)) << run.standardError().toStdString();
    EXPECT_TRUE(run.terminate());
}

TEST(CommandLine, EachTerminationSignalEndsTheProgramAsThatSignal) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        ProgramRun run({}, {QStringLiteral("--simulate")});
        ASSERT_TRUE(run.started());
        // Fatal, so that no signal goes to the process id of a program that has already ended.
        ASSERT_FALSE(run.process.waitForFinished(1500));
        ::kill(static_cast<pid_t>(run.panelPid()), signal);
        ASSERT_TRUE(run.process.waitForFinished(10000));
        // Quitting cleanly from a signal handler would be a NormalExit and fail here; ended by
        // SIGTERM, the program must show CrashExit with code 15.
        EXPECT_EQ(run.process.exitStatus(), QProcess::CrashExit) << signal;
        EXPECT_EQ(run.process.exitCode(), signal);
    }
}

} // namespace
