// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElidingLineEdit.h"

#include "Shortened.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace tk {

namespace {

// The blank Qt's own field keeps on either side of its text.
constexpr int TextMargin = 2;

} // namespace

ElidingLineEdit::ElidingLineEdit(QWidget* parent) : QLineEdit(parent) {
    // A text set from outside (a pick, the program) is shown from its start; what the user
    // types is shown where the cursor is.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!isModified())
            home(false);
    });
}

bool ElidingLineEdit::cut() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return fontMetrics().horizontalAdvance(text()) > textArea(panel).width();
}

bool ElidingLineEdit::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && cut()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), PlainToolTip(text()),
                           this);
        return true;
    }
    return QLineEdit::event(event);
}

// Tab selects the whole text, which leaves the cursor at the end: it goes to the start,
// the whole text still selected.
void ElidingLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (hasSelectedText() && selectedText() == text())
        setSelection(static_cast<int>(text().size()), -static_cast<int>(text().size()));
}

void ElidingLineEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus() || !cut()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect area = textArea(panel);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

QRect ElidingLineEdit::textArea(const QStyleOptionFrame& panel) const {
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins())
        .adjusted(TextMargin, 0, -TextMargin, 0);
}

} // namespace tk
