// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Event.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace tk {

// A main window. OnActivate is raised once, when the window is first shown at start-up (as it
// first takes the focus), whether or not a window manager gives it the focus. Closing the
// window ends the event loop, even while other windows of the program are open, and once the
// close has begun nothing of the window runs again: its timers stop for good, even those due
// at the same moment, and no event queued for it raises a handler. Repaints are
// paced to at most one frame every FrameMs: controls that change a thousand times a second
// (the monitor, the scan) show their latest state without drawing every change.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    static constexpr int FrameMs = 16;

    NotifyEvent onActivate;

    bool closing() const { return closing_; }
    // The form whose close ends the handlers of this object, if any.
    static const Form* of(const QObject* object);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool activated_ = false;
    bool closing_ = false;
    QElapsedTimer sinceFrame_;
    QTimer nextFrame_;
};

} // namespace tk
