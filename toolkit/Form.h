#pragma once

#include "Event.h"

#include <QWidget>

namespace tk {

// A main window. OnActivate is raised once, when the window is first shown at start-up (as it
// first takes the focus), whether or not a window manager gives it the focus. Closing the
// window ends the event loop, even while other windows of the program are open.
class Form : public QWidget {
public:
    explicit Form(QWidget* parent = nullptr);

    NotifyEvent onActivate;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool activated_ = false;
};

} // namespace tk
