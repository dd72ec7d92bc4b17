// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

class QLabel;

namespace traceview {

class TraceCanvas;

// The lanes' names, beside the canvas: each placed at its own lane's height as the canvas lays
// its lanes out, whenever either moves or is resized, so that a name never stands beside
// another lane. As wide as the widest name.
class LaneNameColumn : public QWidget {
    Q_OBJECT

public:
    LaneNameColumn(TraceCanvas* canvas, QWidget* parent);

    QLabel* lane(int index) const { return names_[static_cast<std::size_t>(index)]; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeNames();

    TraceCanvas* canvas_;
    std::vector<QLabel*> names_;
};

} // namespace traceview
