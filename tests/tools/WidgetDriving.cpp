// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetDriving.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

// Lets a test wait on a running event loop, send text as key events and see a tooltip's text
// without its markup.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    QDeadlineTimer deadline(timeout);
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition() || deadline.hasExpired())
            loop.quit();
    });
    check.start(2);
    // A condition that already holds returns at once, with no events processed.
    if (!condition())
        loop.exec();
    // Asked once more, so a condition that comes true just at the deadline still counts; it must
    // bear being called repeatedly.
    return condition();
}

void RunEventLoop(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

void TypeText(QWidget* widget, const QString& text) {
    // The character travels as the event's text, so it needs no key code; one outside the basic
    // plane goes as two events.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QString ShownByToolTip(const QString& tip) {
    QTextDocument document;
    if (Qt::mightBeRichText(tip))
        document.setHtml(tip);
    else
        document.setPlainText(tip);
    return document.toPlainText();
}
