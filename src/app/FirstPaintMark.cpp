// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstPaintMark.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& window, long long startedNs)
        : QObject(&window), window_(window), startedNs_(startedNs) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::Paint)
            return false;
        const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
        // In doubles, so that no start time given can overflow; the figure in the C locale's
        // form whatever the user's, as the benchmark reads it.
        const double ms = (static_cast<double>(now) - static_cast<double>(startedNs_)) / 1e6;
        std::fputs(("first_paint_ms " + QByteArray::number(ms, 'f', 2) + '\n').constData(), stdout);
        std::fflush(stdout);
        window_.removeEventFilter(this);
        QCoreApplication::exit(0);
        return false;
    }

private:
    QWidget& window_;
    long long startedNs_;
};

} // namespace

void MarkFirstPaintWhenAsked(QWidget& window) {
    bool given = false;
    const long long startedNs = qgetenv("DORVIKEL_FIRST_PAINT_SINCE").toLongLong(&given);
    if (given)
        new FirstPaint(window, startedNs);
}
