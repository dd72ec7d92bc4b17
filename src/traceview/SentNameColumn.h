// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

class QLabel;

namespace traceview {

class SentCanvas;

// The names of what was sent, beside its canvas: each register's heading ("sent to 888") and
// its pins' names, placed at their own lanes' heights as the canvas lays them out, whenever the
// canvas is moved or resized, so that a name never stands beside another lane. A screen reader
// reads each lane as its register and pin, and its level.
class SentNameColumn : public QWidget {
    Q_OBJECT

public:
    SentNameColumn(SentCanvas* canvas, QWidget* parent);

    // The lanes' names, the data register's first.
    const std::vector<QLabel*>& lanes() const { return lanes_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeNames();

    SentCanvas* canvas_;
    std::vector<QLabel*> headings_;
    std::vector<QLabel*> lanes_;
};

} // namespace traceview
