// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gauge.h"

#include "Colors.h"
#include "GaugeAccessible.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

namespace tk {

Gauge::Gauge(QWidget* parent) : QWidget(parent), back_(clWindow()), fore_(clBlack()) {
    static const bool accessible = (QAccessible::installFactory(GaugeAccessible::factory), true);
    (void)accessible;
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Gauge::setProgress(int progress) {
    const int before = percentDone();
    const int value = std::clamp(progress, min_, max_);
    if (value == progress_)
        return;
    progress_ = value;
    if (percentDone() != before)
        update();
    // Announced as a progress bar announces its value, for a screen reader to speak.
    QAccessibleValueChangeEvent changed(this, progress_);
    QAccessible::updateAccessibility(&changed);
}

void Gauge::setRange(int minValue, int maxValue) {
    min_ = minValue;
    max_ = std::max(minValue, maxValue);
    progress_ = std::clamp(progress_, min_, max_);
    update();
}

int Gauge::percentDone() const {
    if (max_ == min_)
        return 100;
    return static_cast<int>(100LL * (progress_ - min_) / (max_ - min_));
}

void Gauge::setBackColor(const QColor& color) {
    if (color == back_)
        return;
    back_ = color;
    update();
}

void Gauge::setForeColor(const QColor& color) {
    if (color == fore_)
        return;
    fore_ = color;
    update();
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    painter.setPen(clBlack());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.fillRect(inner, back_);
    painter.fillRect(
        QRect(inner.topLeft(), QSize(inner.width() * percentDone() / 100, inner.height())), fore_);
}

} // namespace tk
