#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The real program started offscreen as the user running the tests, with a runtime folder of
// its own, optionally under another program (strace).
class ProgramRun {
public:
    explicit ProgramRun(const QStringList& wrapper = {}, const QStringList& arguments = {});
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
