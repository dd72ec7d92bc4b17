// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A crash names its test on standard error, where a brief run says nothing else of a test
// until it ends; the crash then goes on as it would have. The test binary itself is run again
// to crash in this test, as `make check` would see it.
#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/mman.h>

namespace {

const char* const CrashKind = "DORVIKEL_TEST_CRASH";

void crashAs(const QByteArray& kind) {
    if (kind == "fault") {
        // A page that cannot be written: a fault of the processor's, which no sanitizer's check
        // stops before it happens.
        void* const page = ::mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        *static_cast<volatile int*>(page) = 1;
    } else if (kind == "raise") {
        std::raise(SIGSEGV);
    } else {
        std::abort();
    }
}

TEST(CrashNaming, ACrashOfEachKindNamesTheTestThatRan) {
    if (qEnvironmentVariableIsSet(CrashKind))
        crashAs(qgetenv(CrashKind));
    const QString name = QStringLiteral("CrashNaming.ACrashOfEachKindNamesTheTestThatRan");
    const QStringList arguments{QStringLiteral("--gtest_brief=1"),
                                QStringLiteral("--gtest_filter=") + name};
    for (const char* kind : {"fault", "raise", "abort"}) {
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(CrashKind), QString::fromLatin1(kind));
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(), arguments);
        ASSERT_TRUE(run.waitForFinished(30000)) << kind;
        // Killed by its signal, or ended with a failure by a sanitizer's handler after it.
        EXPECT_TRUE(run.exitStatus() == QProcess::CrashExit || run.exitCode() != 0) << kind;
        const QString said = QString::fromLocal8Bit(run.readAllStandardError());
        EXPECT_TRUE(said.contains(QStringLiteral("*** crashed in ") + name + u'\n'))
            << kind << ": " << said.toStdString();
        // The brief output is otherwise what it was: no line for a test that started.
        const QString printed = QString::fromLocal8Bit(run.readAllStandardOutput());
        EXPECT_FALSE(printed.contains(QStringLiteral("[ RUN"))) << kind;
    }
}

} // namespace
