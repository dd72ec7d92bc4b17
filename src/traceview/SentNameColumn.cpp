// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentNameColumn.h"

#include "LaneNames.h"
#include "SentCanvas.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>

namespace traceview {
namespace {

// Makes a label for each heading and lane of the canvas and keeps them level with its rows. The
// constructor adds them in the order of SentCanvas::Groups(), and placeNames walks the same groups
// again, so the two have to keep to one order. Names are placed anew when the canvas moves or is
// resized, which an event filter tells, and when the column itself is resized.
QLabel* plainLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

} // namespace

SentNameColumn::SentNameColumn(SentCanvas* canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas) {
    for (const SentCanvas::Group& group : SentCanvas::Groups()) {
        headings_.push_back(plainLabel(this, SentHeading(group.port)));
        for (const int bit : group.bits) {
            QLabel* lane = plainLabel(this, LaneName(group.port, bit));
            // Bit 0 of port 888 gives "TraceSent888Lane0".
            lane->setObjectName(QStringLiteral("TraceSent%1Lane%2").arg(group.port).arg(bit));
            lane->setAccessibleName(SentHeading(group.port) + QStringLiteral(", ") +
                                    LaneName(group.port, bit));
            lanes_.push_back(lane);
        }
    }
    // The height is left to the layout, and the least height is 0, so the names do not keep the
    // canvas from shrinking.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    canvas_->installEventFilter(this);
}

QSize SentNameColumn::sizeHint() const {
    int width = 0;
    for (const std::vector<QLabel*>* labels : {&headings_, &lanes_})
        for (const QLabel* label : *labels)
            width = std::max(width, label->sizeHint().width());
    return {width, canvas_->sizeHint().height()};
}

QSize SentNameColumn::minimumSizeHint() const {
    return {sizeHint().width(), 0};
}

bool SentNameColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeNames();
    // The event is only watched; returning true would keep it from the canvas.
    return false;
}

void SentNameColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeNames();
}

void SentNameColumn::placeNames() {
    // In the canvas's own reckoning, carried over to this column wherever the two stand.
    const int offset =
        canvas_->mapTo(window(), QPoint(0, 0)).y() - mapTo(window(), QPoint(0, 0)).y();
    // The lanes lie in one list across the groups, so the iterator runs on from one group to the
    // next, while `i` starts again.
    auto lane = lanes_.begin();
    for (std::size_t group = 0; group < SentCanvas::Groups().size(); ++group) {
        headings_[group]->setGeometry(0, offset + canvas_->groupTop(group), width(),
                                      SentCanvas::HeadingHeight);
        for (std::size_t i = 0; i < SentCanvas::Groups()[group].bits.size(); ++i, ++lane)
            (*lane)->setGeometry(0, offset + canvas_->laneTop(group, i), width(),
                                 canvas_->laneHeight());
    }
}

} // namespace traceview
