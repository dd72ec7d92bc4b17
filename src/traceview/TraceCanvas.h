// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChangeBlocks.h"
#include "LaneLayout.h"
#include "Recording.h"
#include "TraceColors.h"
#include "TraceSpan.h"

#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace traceview {

struct Column;

// The lanes drawn: one a bit of the port, high and low over time, pale red where the monitor's
// reads are unknown, a dashed line where the port box named another port, grey and labelled
// with its port where the reads are of a port other than the one the lanes are named for, the
// time scale in ms and s below, the two measuring marks and where the trigger fired. The lanes
// share its height, down to the least their names can be read in. It paints only when asked
// (the window's frames), never per read. By keyboard: arrows scroll, + and - zoom, Space
// pauses, Home and End go to the start and back to following, A and B place the marks at the
// view's middle; Up and Down select a lane, Ctrl+Left and Ctrl+Right bring its previous and
// next edge to the middle, the Menu key asks for its trigger. A click places mark A, a
// Shift+click mark B, each on the clicked lane's edge when one is a few pixels away; the click
// that gives the canvas the focus only selects the lane. Tab leaves it.
class TraceCanvas : public QWidget {
    Q_OBJECT

public:
    TraceCanvas(const trace::Recording& recording, QWidget* parent);

    const TraceSpan& span() const { return span_; }
    void setPaused(bool paused);
    int selectedLane() const { return lane_; }
    // Stops the view where the trigger fired, most of it on what came before.
    void stopAtTrigger(std::int64_t ms);
    void clearTriggerMark();
    // Whether the view shows time recorded since it was last painted: after a trigger, the
    // reads that follow it fill the rest of the view.
    bool stale() const;

    // The port the lanes are named for: only its reads are drawn as levels.
    void setLanesPort(std::optional<int> port);
    // Where each lane is at the canvas's present height and font.
    LaneLayout lanes() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The view was paused, followed again, scrolled, zoomed or a mark moved.
    void viewChanged();
    // The user asks for a lane's trigger: a right click on it, or the Menu key.
    void laneMenuRequested(int lane, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void changed();
    int laneAt(double y) const;
    QPoint selectedLaneCorner() const;
    void goToEdge(bool next);
    std::int64_t markAt(double ms, int lane) const;
    void paintLanes(QPainter& painter, const std::vector<Column>& columns,
                    const LaneLayout& lanes) const;
    void paintOtherPorts(QPainter& painter, const std::vector<Column>& columns,
                         const LaneLayout& lanes) const;
    void paintPortMarks(QPainter& painter, const std::vector<Column>& columns,
                        const LaneLayout& lanes) const;
    void paintScale(QPainter& painter, std::int64_t endMs, const LaneLayout& lanes) const;
    void paintMeasuringMarks(QPainter& painter, std::int64_t endMs, const LaneLayout& lanes) const;
    void paintSelectedLane(QPainter& painter, const LaneLayout& lanes) const;
    void paintTriggerMark(QPainter& painter, std::int64_t endMs, const LaneLayout& lanes) const;

    const trace::Recording& recording_;
    ChangeBlocks blocks_;
    TraceSpan span_;
    std::optional<int> lanesPort_;
    int lane_ = 0;
    // The press being delivered gave the canvas the focus.
    bool focusingClick_ = false;
    std::optional<std::int64_t> triggerMark_;
    std::int64_t paintedEndMs_ = 0;
    TraceColors colors_;
};

} // namespace traceview
