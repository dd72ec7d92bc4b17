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

// The same, with one dialog kept for every asking and made ahead of the first: making it stops
// the event loop for some milliseconds, which the monitor would miss in the middle of a
// recording. It also keeps the folder the user went to.
class TraceFileChooser : public QObject {
    Q_OBJECT

public:
    // The dialog belongs to `owner`, the window that lives as long as the program.
    explicit TraceFileChooser(QWidget& owner);

    // Makes the dialog now, ready to show, unless it is made already.
    void makeAhead();
    bool madeAhead() const { return !dialog_.isNull(); }

    // Shows the dialog over `parent`, the window asking.
    QString choose(QWidget* parent);

private:
    QWidget& owner_;
    QPointer<QFileDialog> dialog_;
};

} // namespace traceview
