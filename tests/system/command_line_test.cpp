// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's command line: answers without a display, a port or a capability, takes
// the way to the port it is told, refuses mistakes with status 2, and ends by the signal that
// closed it.
#include "ProgramRun.h"
#include "QtPrinters.h"

#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// What one run gave. The status is -1 when the program did not exit normally, which matches none
// of the statuses expected in these tests.
struct Answer {
    int status;
    QString out;
    QString err;
};

// The program started with no display at all, and no session bus: no panel of the desktop's
// is told anything.
Answer answerOf(const QStringList& arguments, const QString& locale = QStringLiteral("C.UTF-8")) {
    // A bare QProcess and not a ProgramRun, which would set the offscreen platform and so hide
    // what happens without a display.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a value such as offscreen in the tests' own environment would let
    // the program open its window without any display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // Set to an address that cannot be connected to, not removed: without the variable the D-Bus
    // library may look for a session bus by itself.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    UseLanguage(environment, locale);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(DORVIKEL_BINARY), arguments);
    // The output is read after the end, so both texts are complete. A program that could not be
    // started fails here as well.
    EXPECT_TRUE(program.waitForFinished(10000));
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

// One command line and what must come of it. inOut and inErr are parts of the two outputs, not the
// whole; an empty one is found in any text, so it checks nothing by itself.
struct CommandCase {
    const char* name;
    QStringList arguments;
    int status;
    QString inOut;
    QString inErr;
};

// The cases of the table run under the name Program/CommandLine; the plain TESTs named CommandLine
// below do not use this fixture or its parameters.
class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, AnswersWithoutADisplay) {
    const Answer answer = answerOf(GetParam().arguments);
    EXPECT_EQ(answer.status, GetParam().status) << answer.err.toStdString();
    EXPECT_TRUE(answer.out.contains(GetParam().inOut)) << answer.out.toStdString();
    EXPECT_TRUE(answer.err.contains(GetParam().inErr)) << answer.err.toStdString();
    // An answer goes to one stream alone. With status 0 standard error must be empty, as for
    // --help; with any other status standard output must be, as for --frobnicate, whose message is
    // in standard error. This covers the stream for which the table has an empty text.
    if (GetParam().status == 0)
        EXPECT_EQ(answer.err, "");
    else
        EXPECT_EQ(answer.out, "");
}

// In this table status 2 is a mistake in the arguments and status 1 a sound command that cannot be
// carried out, as --power on with no panel and no display. The last line makes the name of a case
// part of the test's name, so names must be unique and hold letters, digits and underscores alone.
INSTANTIATE_TEST_SUITE_P(
    Program, CommandLine,
    ::testing::Values(
        CommandCase{"Help", {"--help"}, 0, "--simulate", ""},
        CommandCase{"ShortHelp", {"-h"}, 0, "--device <path>", ""},
        CommandCase{"Version", {"--version"}, 0, "dorvikel " DORVIKEL_VERSION "\n", ""},
        CommandCase{"UnknownOption", {"--frobnicate"}, 2, "", "Unknown option 'frobnicate'"},
        CommandCase{"MissingValue", {"--device"}, 2, "", "Usage: dorvikel"},
        CommandCase{"UsageNamesEveryPanelOption",
                    {"--device"},
                    2,
                    "",
                    "[--record file|-] [--record-gaps x|hold] [--trace]\n"},
        CommandCase{"HelpNamesTheGapsChoice", {"--help"}, 0, "--record-gaps <x|hold>", ""},
        CommandCase{"GapsAreXOrHeld",
                    {"--record", "t.vcd", "--record-gaps", "0"},
                    2,
                    "",
                    "--record-gaps takes x or hold, not '0'"},
        CommandCase{"GapsHeldInAVcdOnly",
                    {"--record", "t.csv", "--record-gaps", "hold"},
                    2,
                    "",
                    "--record-gaps is for a value change dump (.vcd or -)"},
        CommandCase{"StrayArgument", {"radio"}, 2, "", "unexpected argument 'radio'"},
        CommandCase{
            "BothWays", {"--simulate", "--device", "/dev/parport1"}, 2, "", "cannot go together"},
        CommandCase{"HelpShowsAWakeUp", {"--help"}, 0, "systemd-run --user", ""},
        CommandCase{"HelpNamesTheTraceWindow", {"--help"}, 0, "--trace", ""},
        CommandCase{"TuneAbove255", {"--tune", "256"}, 2, "", "code from 0 to 255, not '256'"},
        CommandCase{"TuneNotANumber", {"--tune", "5x"}, 2, "", "code from 0 to 255, not '5x'"},
        CommandCase{"TuneAndStation",
                    {"--tune", "5", "--station", "1"},
                    2,
                    "",
                    "--tune and --station cannot go together"},
        CommandCase{
            "PowerIsAState", {"--power", "toggle"}, 2, "", "--power takes on or off, not 'toggle'"},
        CommandCase{"MuteIsAState", {"--mute=1"}, 2, "", "--mute takes on or off, not '1'"},
        CommandCase{"AStationNeedsAName", {"--station", " "}, 2, "", "--station needs"},
        // With no panel running, a command needs a new one, and that needs a display.
        CommandCase{
            "ACommandWithNoPanelAndNoDisplay", {"--power", "on"}, 1, "", "there is no display"},
        // A report is on a real port, and carries nothing out: refused, not silently dropped.
        CommandCase{"DiagnoseASimulation",
                    {"--diagnose", "--simulate"},
                    2,
                    "",
                    "--diagnose reports on a real port and --simulate touches none"},
        CommandCase{"DiagnoseAndPower",
                    {"--diagnose", "--power", "on"},
                    2,
                    "",
                    "no panel would carry out --tune, --station, --power or --mute"},
        CommandCase{"DiagnoseAndStation",
                    {"--station", "3", "--diagnose"},
                    2,
                    "",
                    "--diagnose only reports on the port"}),
    [](const auto& info) { return std::string(info.param.name); });

// The panel has to stay up for a while, close on SIGTERM and say nothing of an unreachable port.
// The standard error is read after the end, so a late notice is not missed.
TEST(CommandLine, SimulateTouchesNoHardwareAndNeedsNoNotice) {
    ProgramRun run({}, {QStringLiteral("--simulate")});
    ASSERT_TRUE(run.started());
    // False is the good result here: it means that the program was still running when the 1.5 s
    // were over.
    EXPECT_FALSE(run.process.waitForFinished(1500));
    EXPECT_TRUE(run.terminate());
    const QString err = run.standardError();
    EXPECT_FALSE(err.contains(QStringLiteral("could not reach"))) << err.toStdString();
}

// A device that cannot be opened does not end the program: the panel stays up and gives the reason
// on standard error.
TEST(CommandLine, ADeviceThatIsNotThereIsReportedAsTheDefaultDeviceIs) {
    ProgramRun run({}, {QStringLiteral("--device"), QStringLiteral("/nonexistent")});
    ASSERT_TRUE(run.started());
    EXPECT_FALSE(run.process.waitForFinished(1500));
    EXPECT_TRUE(run.terminate());
    const QString err = run.standardError();
    // The system's own words for the error are part of the text; they are in English because
    // ProgramRun sets the C.UTF-8 locale by default.
    EXPECT_TRUE(err.contains(QStringLiteral("/nonexistent could not be opened (open: No such "
                                            "file or directory)")))
        << err.toStdString();
    // With a device named, direct port access must not be mentioned, as it would be if that way
    // had been tried and refused too.
    EXPECT_FALSE(err.contains(QStringLiteral("Direct port access"))) << err.toStdString();
}

// Qt's own options still reach the application.
TEST(CommandLine, QtsOwnOptionsStillWork) {
    // These options have a single dash and are not the program's own. Were they taken for unknown
    // ones, the program would end with status 2 well within the 1.5 s, and the wait below would
    // return true.
    ProgramRun run({}, {QStringLiteral("--simulate"), QStringLiteral("-platform"),
                        QStringLiteral("offscreen"), QStringLiteral("-reverse")});
    ASSERT_TRUE(run.started());
    EXPECT_FALSE(run.process.waitForFinished(1500)) << run.standardError().toStdString();
    EXPECT_TRUE(run.terminate());
}

// Each signal gets a fresh program, as the one before has ended. The program must end by the
// signal itself, not by an exit of its own, so that a shell or script that started it can see that
// it was interrupted.
TEST(CommandLine, EachTerminationSignalEndsTheProgramAsThatSignal) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        ProgramRun run({}, {QStringLiteral("--simulate")});
        ASSERT_TRUE(run.started());
        // Gives the program time to start up before the signal. ASSERT, because an ended process
        // has the pid 0, and kill() with 0 would signal the tests' own process group.
        ASSERT_FALSE(run.process.waitForFinished(1500));
        ::kill(static_cast<pid_t>(run.panelPid()), signal);
        ASSERT_TRUE(run.process.waitForFinished(10000));
        // Both checks are needed. After a death by signal QProcess gives the signal's number as
        // the exit code, 2 for SIGINT; but a plain exit with status 2 gives the same number, and
        // only CrashExit tells them apart.
        EXPECT_EQ(run.process.exitStatus(), QProcess::CrashExit) << signal;
        EXPECT_EQ(run.process.exitCode(), signal);
    }
}

// The user's locale chooses the language of everything the program says of its own, and of
// Qt's words in it; English where there is no translation.
struct LanguageCase {
    // Names the case in the test's name; the locale is what the program gets as LANG.
    const char* name;
    const char* locale;
    // The four texts are parts to be found in, in turn, the help, the message for an unknown
    // option, the message for a start without a display, and the notice of a port that could not
    // be reached.
    QString help;
    QString mistake;
    QString noDisplay;
    QString notice;
};

class Language : public ::testing::TestWithParam<LanguageCase> {};

// Takes four runs of the program: three that answer and end without a display, and a panel
// offscreen for the notice, which appears once a panel is up and cannot reach its port.
TEST_P(Language, OfTheHelpTheMistakesAndTheAccessNotice) {
    const LanguageCase& language = GetParam();
    const QString locale = QString::fromLatin1(language.locale);
    const Answer help = answerOf({QStringLiteral("--help")}, locale);
    EXPECT_TRUE(help.out.contains(language.help)) << help.out.toStdString();
    EXPECT_TRUE(help.out.endsWith(u'\n'));
    const Answer mistake = answerOf({QStringLiteral("--frobnicate")}, locale);
    EXPECT_TRUE(mistake.err.contains(language.mistake)) << mistake.err.toStdString();
    // No arguments at all ask for a panel, so it is the missing display that ends this run, with
    // status 1 and not the 2 of a mistake.
    const Answer noDisplay = answerOf({}, locale);
    EXPECT_EQ(noDisplay.status, 1);
    EXPECT_TRUE(noDisplay.err.contains(language.noDisplay)) << noDisplay.err.toStdString();

    // The missing device brings the notice about, whatever ports the machine running the tests
    // has.
    ProgramRun run({}, {QStringLiteral("--device"), QStringLiteral("/nonexistent")}, locale);
    ASSERT_TRUE(run.started());
    EXPECT_FALSE(run.process.waitForFinished(1500));
    EXPECT_TRUE(run.terminate());
    const QString err = run.standardError();
    EXPECT_TRUE(err.contains(language.notice)) << err.toStdString();
    // A command to type is the same in every language, so it is looked for as it stands in all
    // three cases.
    EXPECT_TRUE(err.contains(QStringLiteral("    sudo adduser $USER lp\n")));
}

// The German case tells the two sources of text apart: the program has no German of its own and
// falls back to English for its help and notice, while the message for the unknown option comes
// from Qt, in German.
INSTANTIATE_TEST_SUITE_P(
    Program, Language,
    ::testing::Values(LanguageCase{"Russian", "ru_RU.UTF-8", "Показать эту справку и выйти.",
                                   "Неизвестный параметр «frobnicate»", "нет дисплея",
                                   "DORVIKEL не смог обратиться к параллельному порту"},
                      LanguageCase{"Plain", "C", "Show this help and exit.",
                                   "Unknown option 'frobnicate'", "there is no display",
                                   "DORVIKEL could not reach the parallel port"},
                      LanguageCase{"Untranslated", "de_DE.UTF-8", "Show this help and exit.",
                                   "Unbekannte Option", "there is no display",
                                   "DORVIKEL could not reach the parallel port"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Without any access here the report says which ways were refused and why, that only the
// simulated receiver is left, and reads nothing; status 1. No display is needed.
TEST(CommandLine, DiagnoseReportsTheWaysAndEndsWithStatusOneWithoutARealPort) {
    // --diagnose runs through answerOf(), so the report is also shown to need neither a display
    // nor a session bus.
    const Answer answer = answerOf({QStringLiteral("--diagnose")});
    EXPECT_EQ(answer.status, 1);
    // Each part is looked for by itself, so their order is not checked. The texts for direct
    // access and /dev/parport0 stop before the system's reason, which can differ between machines:
    // no such file on one, permission denied on another.
    for (const char* part : {"Ways to the port",
                             "direct port access: refused: Direct port access "
                             "was refused (ioperm: ",
                             "/dev/parport0: refused: /dev/parport0 could not be opened",
                             "The panel would use\n  simulated receiver",
                             "not read: only the simulated receiver is left"})
        EXPECT_TRUE(answer.out.contains(QString::fromUtf8(part))) << answer.out.toStdString();
    // One heading is enough to show that the report follows the locale too.
    const Answer russian = answerOf({QStringLiteral("--diagnose")}, QStringLiteral("ru_RU.UTF-8"));
    EXPECT_TRUE(russian.out.contains(QStringLiteral("Пути к порту"))) << russian.out.toStdString();
}

// A device named on the command line is the one reported on, and no other way is tried.
TEST(CommandLine, DiagnoseReportsOnTheDeviceNamed) {
    const Answer answer = answerOf({QStringLiteral("--diagnose"), QStringLiteral("--device"),
                                    QStringLiteral("/dev/parport7")});
    EXPECT_EQ(answer.status, 1) << answer.err.toStdString();
    // The first part runs from the heading over the one entry to the empty line after it, so a
    // second way listed before or after /dev/parport7 would break the match. The reason is spelled
    // out here, as the device is expected not to exist.
    for (const char* part : {"Ways to the port\n  /dev/parport7: refused: /dev/parport7 could not "
                             "be opened (open: No such file or directory).\n\n",
                             "The panel would use\n  simulated receiver"})
        EXPECT_TRUE(answer.out.contains(QString::fromUtf8(part))) << answer.out.toStdString();
    // Looks for the two entries that the report without --device has; the colon is the one that
    // follows the name of a way in the list.
    for (const char* other : {"/dev/parport0:", "direct port access:"})
        EXPECT_FALSE(answer.out.contains(QString::fromUtf8(other))) << answer.out.toStdString();
}

} // namespace
