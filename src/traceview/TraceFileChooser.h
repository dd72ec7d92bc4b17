// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QFileDialog;
class QWidget;

namespace traceview {

// Asks where to save the trace: the file dialog, a name typed without an ending given the
// chosen type's. Empty when the user cancels, or declines to replace a file already there.
QString ChooseTraceFile(QWidget* parent);

// The same, with one dialog made at the first asking and kept for every later one: making it
// stops the event loop for some tens of milliseconds, which the monitor misses in the middle of
// a recording, and a kept one opens in a few. It also keeps the folder the user went to. It is
// not made ahead: a hidden file dialog is a window of the panel's to a screen reader, and Qt
// writes its settings file when one goes, so a panel whose Save was never used writes no file.
class TraceFileChooser : public QObject {
    Q_OBJECT

public:
    // The dialog belongs to `owner`, the window that lives as long as the program.
    explicit TraceFileChooser(QWidget& owner);

    // Shows the dialog over `parent`, the window asking.
    QString choose(QWidget* parent);

private:
    void make();

    QWidget& owner_;
    QPointer<QFileDialog> dialog_;
};

} // namespace traceview
