// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusLine.h"

#include "Contrast.h"
#include "Shortened.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace tk {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    // The line shows port texts and device paths: never as markup.
    setTextFormat(Qt::PlainText);
}

void StatusLine::setFact(const QString& text, const QString& details) {
    fact_ = text;
    details_ = details;
    refresh();
}

void StatusLine::setAlert(int urgency, const QString& message) {
    const auto before = alerts_.find(urgency);
    if (before != alerts_.end() && before->second == message)
        return;
    if (message.isEmpty()) {
        if (before == alerts_.end())
            return;
        alerts_.erase(before);
    } else {
        alerts_[urgency] = message;
    }
    refresh();
}

void StatusLine::paintEvent(QPaintEvent*) {
    // The text is cut where it is drawn, so the line shows its start at any width and scale
    // while the label's text, its tooltip and a screen reader keep the whole of it.
    QPainter painter(this);
    const QRect room = contentsRect();
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(),
                          fontMetrics().elidedText(text(), Qt::ElideRight, room.width()),
                          foregroundRole());
}

void StatusLine::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !alerts_.empty())
        refresh();
}

void StatusLine::refresh() {
    // Only the text colour is ever set; everything else follows the window.
    if (alerts_.empty()) {
        setPalette(QPalette());
        setText(fact_);
        setToolTip(PlainToolTip(details_));
        return;
    }
    const QString& message = alerts_.begin()->second;
    const QColor red = AlertRedOn(palette().color(backgroundRole()));
    if (palette().color(QPalette::WindowText) != red) {
        QPalette colours;
        colours.setColor(QPalette::WindowText, red);
        setPalette(colours);
    }
    setText(message);
    setToolTip(PlainToolTip(message));
}

} // namespace tk
