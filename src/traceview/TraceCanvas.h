// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChangeBlocks.h"
#include "LaneLayout.h"
#include "Recording.h"
#include "TraceSpan.h"

#include <QWidget>
#include <optional>
#include <vector>

class QPainter;

namespace traceview {

struct Column;

// The lanes drawn: one a bit of the port, high and low over time, pale red where the monitor's
// reads are unknown, a dashed line where the port box named another port, grey and labelled
// with its port where the reads are of a port other than the one the lanes are named for, the
// time scale in ms and s below, and the two measuring marks. The lanes share its height, down
// to the least their names can be read in. It paints only when asked (the window's frames), never
// per read. By keyboard: arrows scroll, + and - zoom, Space pauses, Home and End go to the
// start and back to following, A and B place the marks at the view's middle; a click places
// mark A, a Shift+click mark B. Tab leaves it.
class TraceCanvas : public QWidget {
    Q_OBJECT

public:
    TraceCanvas(const trace::Recording& recording, QWidget* parent);

    const TraceSpan& span() const { return span_; }
    void setPaused(bool paused);

    // The port the lanes are named for: only its reads are drawn as levels.
    void setLanesPort(std::optional<int> port);
    // Where each lane is at the canvas's present height and font.
    LaneLayout lanes() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The view was paused, followed again, scrolled, zoomed or a mark moved.
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void changed();
    void paintLanes(QPainter& painter, const std::vector<Column>& columns,
                    const LaneLayout& lanes) const;
    void paintOtherPorts(QPainter& painter, const std::vector<Column>& columns,
                         const LaneLayout& lanes) const;
    void paintPortMarks(QPainter& painter, const std::vector<Column>& columns,
                        const LaneLayout& lanes) const;
    void paintScale(QPainter& painter, std::int64_t endMs, const LaneLayout& lanes) const;
    void paintMeasuringMarks(QPainter& painter, std::int64_t endMs, const LaneLayout& lanes) const;

    const trace::Recording& recording_;
    ChangeBlocks blocks_;
    TraceSpan span_;
    std::optional<int> lanesPort_;
};

} // namespace traceview
