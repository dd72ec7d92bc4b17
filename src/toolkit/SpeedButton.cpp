// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeedButton.h"

#include "Contrast.h"
#include "SpeedButtonAccessible.h"

#include <QAccessible>
#include <QPainter>

namespace tk {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    static const bool accessible =
        (QAccessible::installFactory(SpeedButtonAccessible::factory), true);
    (void)accessible;
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QAbstractButton::clicked, this, [this] { RaiseFromEventLoop(onClick, this); });
}

QColor SpeedButton::fontColor() const {
    return palette().color(QPalette::ButtonText);
}

void SpeedButton::setFontColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, color);
    setPalette(p);
}

void SpeedButton::setGroupIndex(int index) {
    groupIndex_ = index;
    setCheckable(index != 0);
}

void SpeedButton::setLatched(bool down) {
    if (groupIndex_ == 0)
        return;
    setChecked(down);
    if (!down)
        return;
    for (SpeedButton* other :
         parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly))
        if (other != this && other->groupIndex_ == groupIndex_)
            other->setChecked(false);
}

void SpeedButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (!isChecked())
        return;
    // A style may draw a latched button barely darker than a raised one (Fusion in a dark
    // palette): a rim shows which one is down, in the selection colour where that stands out
    // from the face by a control's 3:1, or else in the caption's own colour.
    constexpr double StateContrast = 3.0;
    const QColor face = palette().color(QPalette::Button);
    const QColor selection = palette().color(QPalette::Highlight);
    QPainter painter(this);
    painter.setPen(QPen(ContrastRatio(selection, face) >= StateContrast
                            ? selection
                            : TextColorOn(face, palette().color(QPalette::WindowText)),
                        2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void SpeedButton::nextCheckState() {
    setLatched(true);
}

} // namespace tk
