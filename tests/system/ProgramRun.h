// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// Gives a program the language of a locale alone, whatever the tests' own environment says.
void UseLanguage(QProcessEnvironment& environment, const QString& locale);

// The real program started offscreen as the user running the tests, with a runtime folder of
// its own, in the language of a locale (English by default), optionally under another program
// (strace); `beforeStart` may set up its process further (a pipe into another program).
class ProgramRun {
public:
    explicit ProgramRun(const QStringList& wrapper = {}, const QStringList& arguments = {},
                        const QString& locale = QStringLiteral("C.UTF-8"),
                        const std::function<void(QProcessEnvironment&)>& adjust = {},
                        const std::function<void(QProcess&)>& beforeStart = {});
    ~ProgramRun();

    bool started() const { return started_; }
    // The pid of the panel itself, not of a wrapper.
    qint64 panelPid() const;
    // Asks the panel to close as a terminal would and waits; says whether it closed its window
    // and then ended by that signal, as an interrupted program does.
    bool terminate();
    QString standardError();

    QProcess process;

private:
    QTemporaryDir runtime_;
    bool started_ = false;
};
