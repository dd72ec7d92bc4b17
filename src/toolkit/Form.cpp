// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include "Timer.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace tk {

Form::Form(QWidget* parent) : QWidget(parent) {
    nextFrame_.setSingleShot(true);
    connect(&nextFrame_, &QTimer::timeout, this, [this] {
        QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    });
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        // The dirty region is kept; it is painted when the next frame is due.
        if (sinceFrame_.isValid() && sinceFrame_.elapsed() < FrameMs) {
            if (!nextFrame_.isActive())
                nextFrame_.start(FrameMs - static_cast<int>(sinceFrame_.elapsed()));
            return true;
        }
        sinceFrame_.start();
    }
    return QWidget::event(event);
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    RaiseFromEventLoop(onActivate, this);
}

const Form* Form::of(const QObject* object) {
    for (; object; object = object->parent())
        if (const auto* form = qobject_cast<const Form*>(object))
            return form;
    return nullptr;
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    closing_ = true;
    for (Timer* timer : findChildren<Timer*>())
        timer->end();
    QCoreApplication::quit();
}

} // namespace tk
