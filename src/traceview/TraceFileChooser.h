// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QDBusConnection;
class QFileDialog;
class QWidget;

namespace traceview {

class PortalSave;

// Asks where to save the trace: the file dialog, a name typed without an ending given the
// chosen type's. Empty when the user cancels, or declines to replace a file already there.
QString ChooseTraceFile(QWidget* parent);

// The same, asked of the desktop's file chooser portal where one answers: its dialog runs in
// another process and the monitor misses nothing while it opens. Where none answers, one dialog
// of the panel's own, made at the first asking and kept for every later one: making it stops
// the event loop for some tens of milliseconds, which the monitor misses in the middle of a
// recording, and a kept one opens in a few. Either way the folder the user went to is kept. The
// dialog is not made ahead: a hidden file dialog is a window of the panel's to a screen reader,
// and Qt writes its settings file when one goes, so a panel whose Save was never used writes no
// file.
class TraceFileChooser : public QObject {
    Q_OBJECT

public:
    // The file chosen, or empty when the user cancels.
    using Answer = std::function<void(const QString& path)>;

    // The dialog belongs to `owner`, the window that lives as long as the program.
    explicit TraceFileChooser(QWidget& owner);

    // From now on the portal is asked first, on `bus`.
    void askPortalOn(const QDBusConnection& bus);

    // Asks over `parent`, the window asking; `chosen` gets the answer, at once from the panel's
    // own dialog or later from the portal's.
    void choose(QWidget* parent, const Answer& chosen);

private:
    void make();
    QString askOwnDialog(QWidget* parent);

    QWidget& owner_;
    QPointer<QFileDialog> dialog_;
    PortalSave* portal_ = nullptr;
    QString portalFolder_;
};

} // namespace traceview
