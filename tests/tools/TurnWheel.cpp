// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnWheel.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>
#include <cstdlib>

void TurnWheel(QWidget* widget, QPoint at, int notches) {
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(),
                          QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Only the platform's own events go on to the parents and move the focus; sendEvent
        // would take that mark off again, so the event goes straight to notify, as QTest's
        // own mouse and key events do.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(widget, &event);
    }
}
