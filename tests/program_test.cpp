// The real program, as a user starts it: it starts and closes cleanly, says plainly when there
// is no display, keeps no capability once its window is up, and writes no file and opens no
// socket.
#include "ProgramRun.h"
#include "QtPrinters.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads one field of a running process from /proc; the result is an empty string if the status
// file cannot be opened or has no such field.
QString statusField(qint64 pid, const QString& field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field.toLatin1() + ':'))
            return QString::fromLatin1(line.mid(field.size() + 1)).trimmed();
    return {};
}

TEST(Smoke, TheProgramStartsAndClosesCleanly) {
    ProgramRun run;
    ASSERT_TRUE(run.started());
    // Still running after a while: the window is up and the monitor ticking.
    EXPECT_FALSE(run.process.waitForFinished(1500));
    EXPECT_TRUE(run.terminate()) << run.standardError().toStdString();
}

TEST(Smoke, WithoutADisplayItSaysSoInsteadOfFailingInTheToolkit) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three must go: either display variable could lead the program to a real display, and an
    // inherited QT_QPA_PLATFORM such as offscreen would let it start without one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(DORVIKEL_BINARY), {});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 1);
    const QString message = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(message.contains(QStringLiteral("no display"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("xvfb-run"))) << message.toStdString();
}

TEST(LeastPrivilege, NoCapabilityRemainsOnceTheWindowIsUp) {
    ProgramRun run;
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.process.waitForFinished(1500));
    // The effective, permitted, ambient and inheritable sets are each read while the panel still
    // runs, since its /proc entry goes away with it.
    for (const char* field : {"CapEff", "CapPrm", "CapAmb", "CapInh"})
        EXPECT_EQ(statusField(run.panelPid(), QString::fromLatin1(field)), "0000000000000000")
            << field;
    EXPECT_TRUE(run.terminate());
}

TEST(LeastPrivilege, WritesNoFileAndOpensNoSocket) {
    QTemporaryDir dir;
    const QString trace = dir.filePath(QStringLiteral("trace"));
    // With -f strace also follows threads and child processes, and -o keeps its lines apart from
    // the program's own error output.
    ProgramRun run({QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-qq"),
                    QStringLiteral("-o"), trace, QStringLiteral("-e"),
                    QStringLiteral("trace=socket,connect,open,openat,creat,mkdir,mkdirat,rename,"
                                   "renameat,renameat2,unlink,unlinkat,truncate,ftruncate")});
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.process.waitForFinished(2500));
    EXPECT_TRUE(run.terminate());

    // Read only after the program has been told to end, so that calls made while closing are
    // judged as well.
    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(u'\n');
    // Without this an empty trace would pass, as the loop below would find nothing to object to.
    ASSERT_GT(lines.size(), 10); // strace saw the program
    // Opening a file counts only with a flag that writes or creates, so an openat with O_RDONLY
    // passes. A mkdir counts only when it returned 0, so trying to make a folder that exists is no
    // offence. The other calls count even when they fail.
    static const QRegularExpression writing(
        QStringLiteral(R"(\b(socket|connect|creat|rename\w*|unlink\w*|truncate|ftruncate)\(|)"
                       R"(\bopen(at)?\(.*O_(WRONLY|RDWR|CREAT|TRUNC)|\bmkdir(at)?\(.*= 0$)"));
    for (const QString& line : lines) {
        // Skips every traced call that names the port's device, whatever its flags.
        if (line.contains(QStringLiteral("/dev/parport0")))
            continue; // the port itself
        EXPECT_FALSE(writing.match(line).hasMatch()) << line.toStdString();
    }
}

} // namespace
