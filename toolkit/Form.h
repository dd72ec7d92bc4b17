#pragma once

#include "Event.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace tk {

// A main window. OnActivate is raised once, when the window is first shown at start-up (as it
// first takes the focus), whether or not a window manager gives it the focus. Closing the
// window ends the event loop, even while other windows of the program are open. Repaints are
// paced to at most one frame every FrameMs: controls that change a thousand times a second
// (the monitor, the scan) show their latest state without drawing every change.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    static constexpr int FrameMs = 16;

    NotifyEvent onActivate;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool activated_ = false;
    QElapsedTimer sinceFrame_;
    QTimer nextFrame_;
};

} // namespace tk
