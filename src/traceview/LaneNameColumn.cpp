// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaneNameColumn.h"

#include "TraceCanvas.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>

namespace traceview {

LaneNameColumn::LaneNameColumn(TraceCanvas* canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    for (int index = 0; index < canvas->lanes().laneCount(); ++index) {
        auto* name = new QLabel(this);
        name->setTextFormat(Qt::PlainText);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        name->setObjectName(QStringLiteral("TraceLane%1").arg(index));
        names_.push_back(name);
    }
    canvas->installEventFilter(this);
}

QSize LaneNameColumn::sizeHint() const {
    int widest = 0;
    for (const QLabel* name : names_)
        widest = std::max(widest, name->sizeHint().width());
    return {widest, canvas_->sizeHint().height()};
}

QSize LaneNameColumn::minimumSizeHint() const {
    return {sizeHint().width(), canvas_->minimumSizeHint().height()};
}

bool LaneNameColumn::event(QEvent* event) {
    switch (event->type()) {
    // A name's new text asks its parent for room: the column's width follows the widest.
    case QEvent::LayoutRequest:
        updateGeometry();
        placeNames();
        break;
    case QEvent::Resize:
    case QEvent::Move:
        placeNames();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool LaneNameColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeNames();
    return false;
}

void LaneNameColumn::placeNames() {
    const LaneLayout lanes = canvas_->lanes();
    // The canvas's top in the column's terms: none while both share a row, as they do, and
    // still right should the canvas sit lower.
    const int offset =
        canvas_->mapTo(window(), QPoint(0, 0)).y() - mapTo(window(), QPoint(0, 0)).y();
    for (std::size_t index = 0; index < names_.size(); ++index)
        names_[index]->setGeometry(0, offset + lanes.laneTop(static_cast<int>(index)), width(),
                                   lanes.laneHeight());
}

} // namespace traceview
