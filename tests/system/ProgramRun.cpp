// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <signal.h>

void UseLanguage(QProcessEnvironment& environment, const QString& locale) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), locale);
}

ProgramRun::ProgramRun(const QStringList& wrapper, const QStringList& programArguments,
                       const QString& locale,
                       const std::function<void(QProcessEnvironment&)>& adjust,
                       const std::function<void(QProcess&)>& beforeStart) {
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    // Away from the user's own station list, settings and kept control lines: each run starts
    // with none, as on a new account, unless the test gives it some.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       runtime_.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"),
                       runtime_.path() + QStringLiteral("/state"));
    UseLanguage(environment, locale);
    // Off the desktop's session bus, so that each run is a panel of its own, not a second
    // start that hands over to a panel of the desktop or of another test.
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // LeakSanitizer cannot run under a tracer; it does run in the untraced starts.
    if (!wrapper.isEmpty())
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    if (adjust)
        adjust(environment);
    process.setProcessEnvironment(environment);
    if (beforeStart)
        beforeStart(process);
    QStringList arguments = wrapper;
    arguments << QStringLiteral(DORVIKEL_BINARY) << programArguments;
    const QString program = arguments.takeFirst();
    process.start(program, arguments);
    started_ = process.waitForStarted(10000);
}

ProgramRun::~ProgramRun() {
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
}

qint64 ProgramRun::panelPid() const {
    const qint64 pid = process.processId();
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!children.open(QIODevice::ReadOnly))
        return pid;
    const QList<QByteArray> pids = children.readAll().trimmed().split(' ');
    return pids.isEmpty() || pids.first().isEmpty() ? pid : pids.first().toLongLong();
}

bool ProgramRun::terminate() {
    // A program that has ended has no pid: kill(0) would signal the tests' own process group.
    if (const qint64 pid = panelPid(); pid > 0)
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::CrashExit &&
           process.exitCode() == SIGTERM;
}

QString ProgramRun::standardError() {
    return QString::fromLocal8Bit(process.readAllStandardError());
}
