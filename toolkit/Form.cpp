/*
 * Raises onActivate at the first show event, and quits the application when the window closes.
 */
#include "Form.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace tk {

Form::Form(QWidget* parent) : QWidget(parent) {}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (activated_)
        return;
    // Set before the handler runs, so that showing the window again from inside it raises nothing.
    activated_ = true;
    RaiseFromEventLoop(onActivate, this);
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit();
}

} // namespace tk
