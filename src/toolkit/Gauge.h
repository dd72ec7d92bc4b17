// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace tk {

// A horizontal bar gauge with a single border and no text. The bar is filled to a whole
// percentage of the range, truncated, and redrawn only when that percentage changes.
class Gauge : public QWidget {
    Q_OBJECT

public:
    explicit Gauge(QWidget* parent);

    int progress() const { return progress_; }
    void setProgress(int progress);
    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    void setRange(int minValue, int maxValue);
    int percentDone() const;

    QColor backColor() const { return back_; }
    void setBackColor(const QColor& color);
    QColor foreColor() const { return fore_; }
    void setForeColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int min_ = 0;
    int max_ = 100;
    int progress_ = 0;
    QColor back_;
    QColor fore_;
};

} // namespace tk
