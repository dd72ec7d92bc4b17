// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceCanvas.h"

#include "LaneColumns.h"
#include "LaneDrawing.h"
#include "LaneEdges.h"
#include "TimeScale.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <cmath>
#include <utility>

namespace traceview {
namespace {

// The port's eight bits, the first group of lanes.
constexpr int PortBits = 8;
// Between a lane's edge and its level's line, at the chosen lane height; less on a smaller one.
constexpr int LevelInset = 5;
// The scale's tick, above its label.
constexpr int TickPx = 4;
constexpr double ScrollStep = 0.125;
constexpr double ZoomStep = 2;
// A mark placed this near a lane's edge goes onto it.
constexpr double SnapPx = 5;
// Where the trigger's edge sits across the stopped view: what led to it matters most.
constexpr double TriggerAcross = 0.75;
// An edge brought to the middle sits this little past it, so that the middle's whole
// millisecond, where A and B go, is the edge's.
constexpr double JustPastMs = 1e-6;
// The rim of the canvas's ground about a mark's label.
constexpr double LabelRimPx = 3;

// A mark's label keeps a rim of the canvas's ground about its letters, so that a level line
// under it never strikes through them; the line still shows beside each letter.
void drawMarkLabel(QPainter& painter, QPointF baseline, const QString& text, const QColor& color,
                   const QColor& ground) {
    QPainterPath path;
    path.addText(baseline, painter.font(), text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(path, QPen(ground, LabelRimPx, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
    // The letters as any text is drawn, hinted, over their rim.
    painter.setPen(color);
    painter.drawText(baseline, text);
}

} // namespace

TraceCanvas::TraceCanvas(const trace::Recording& recording, QWidget* parent)
    : QWidget(parent), recording_(recording) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    colors_ = TraceColorsFor(palette());
}

void TraceCanvas::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colors_ = TraceColorsFor(palette());
}

LaneLayout TraceCanvas::lanes() const {
    const QFontMetrics metrics = fontMetrics();
    // A name's line with a pixel above and below; the scale's tick above its label.
    LaneLayout lanes({PortBits}, metrics.height() + 2, TickPx + metrics.height() + 2);
    lanes.fit(height());
    return lanes;
}

QSize TraceCanvas::sizeHint() const {
    return {640, lanes().preferredHeight()};
}

QSize TraceCanvas::minimumSizeHint() const {
    return {160, lanes().leastHeight()};
}

void TraceCanvas::setLanesPort(std::optional<int> port) {
    if (port == lanesPort_)
        return;
    lanesPort_ = port;
    update();
}

void TraceCanvas::setPaused(bool paused) {
    if (paused == !span_.following())
        return;
    if (paused)
        span_.pause(recording_.endMs());
    else
        span_.follow();
    changed();
}

void TraceCanvas::stopAtTrigger(std::int64_t ms) {
    triggerMark_ = ms;
    span_.showAt(static_cast<double>(ms), TriggerAcross);
    changed();
}

void TraceCanvas::clearTriggerMark() {
    if (triggerMark_) {
        triggerMark_.reset();
        update();
    }
}

bool TraceCanvas::stale() const {
    const std::int64_t end = recording_.endMs();
    return end > paintedEndMs_ && span_.rightMs(end) > static_cast<double>(paintedEndMs_);
}

int TraceCanvas::laneAt(double y) const {
    const LaneLayout layout = lanes();
    for (int lane = 0; lane < layout.laneCount(); ++lane)
        if (y >= layout.laneTop(lane) && y < layout.laneTop(lane) + layout.laneHeight())
            return lane;
    return lane_;
}

// Where the selected lane's menu opens when asked for by key.
QPoint TraceCanvas::selectedLaneCorner() const {
    const LaneLayout layout = lanes();
    return mapToGlobal(QPoint(0, layout.laneTop(lane_) + layout.laneHeight() / 2));
}

// The mark at `ms` (a point across the view), on the lane's nearest edge when one is close.
std::int64_t TraceCanvas::markAt(double ms, int lane) const {
    if (const auto edge = NearestEdge(recording_, lane, ms, SnapPx * span_.msPerPixel()))
        return *edge;
    return static_cast<std::int64_t>(std::floor(ms));
}

void TraceCanvas::goToEdge(bool next) {
    const std::int64_t end = recording_.endMs();
    // While following, the middle may be before the recording's start: the latest read is
    // where the user is.
    const std::int64_t from = span_.following() ? end : span_.msAt(width() / 2.0, end);
    const std::optional<std::int64_t> edge =
        next ? NextEdge(recording_, lane_, from) : PreviousEdge(recording_, lane_, from);
    if (edge)
        span_.showAt(static_cast<double>(*edge) + JustPastMs, 0.5);
}

void TraceCanvas::changed() {
    update();
    emit viewChanged();
}

void TraceCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    span_.setWidth(width());
}

void TraceCanvas::keyPressEvent(QKeyEvent* event) {
    const std::int64_t end = recording_.endMs();
    const double middle = span_.leftMs(end) + width() / 2.0 * span_.msPerPixel();
    const bool byEdge = (event->modifiers() & Qt::ControlModifier) != 0;
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        emit laneMenuRequested(lane_, selectedLaneCorner());
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        if (byEdge)
            goToEdge(false);
        else
            span_.scroll(-ScrollStep, end);
        break;
    case Qt::Key_Right:
        if (byEdge)
            goToEdge(true);
        else
            span_.scroll(ScrollStep, end);
        break;
    case Qt::Key_Up:
        lane_ = std::max(lane_ - 1, 0);
        break;
    case Qt::Key_Down:
        lane_ = std::min(lane_ + 1, PortBits - 1);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        span_.zoom(1 / ZoomStep, end);
        break;
    case Qt::Key_Minus:
        span_.zoom(ZoomStep, end);
        break;
    case Qt::Key_Space:
        setPaused(span_.following());
        return;
    case Qt::Key_Home:
        span_.toStart(end);
        break;
    case Qt::Key_End:
        span_.follow();
        break;
    case Qt::Key_A:
        span_.markA = markAt(middle, lane_);
        break;
    case Qt::Key_B:
        span_.markB = markAt(middle, lane_);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    changed();
}

void TraceCanvas::focusInEvent(QFocusEvent* event) {
    focusingClick_ = event->reason() == Qt::MouseFocusReason;
    QWidget::focusInEvent(event);
}

void TraceCanvas::mousePressEvent(QMouseEvent* event) {
    const bool focusing = std::exchange(focusingClick_, false);
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    lane_ = laneAt(event->position().y());
    // Clicking into the canvas to use its keys must not wipe a measurement.
    if (focusing) {
        changed();
        return;
    }
    const double ms = span_.leftMs(recording_.endMs()) + event->position().x() * span_.msPerPixel();
    const std::int64_t at = markAt(ms, lane_);
    if (event->modifiers() & Qt::ShiftModifier)
        span_.markB = at;
    else
        span_.markA = at;
    changed();
}

// The wheel scrolls through time; with Ctrl it zooms.
void TraceCanvas::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (steps == 0) {
        event->ignore();
        return;
    }
    const std::int64_t end = recording_.endMs();
    if (event->modifiers() & Qt::ControlModifier)
        span_.zoom(std::pow(ZoomStep, -steps), end);
    else
        span_.scroll(-steps * ScrollStep, end);
    changed();
}

void TraceCanvas::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Mouse) {
        emit laneMenuRequested(lane_, selectedLaneCorner());
        return;
    }
    lane_ = laneAt(event->pos().y());
    changed();
    emit laneMenuRequested(lane_, event->globalPos());
}

void TraceCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const std::int64_t end = recording_.endMs();
    paintedEndMs_ = end;
    blocks_.catchUp(recording_);
    const std::vector<Column> columns =
        ColumnsOf(recording_, blocks_, span_.leftMs(end), span_.msPerPixel(), width());
    const LaneLayout layout = lanes();
    paintLanes(painter, columns, layout);
    paintOtherPorts(painter, columns, layout);
    paintPortMarks(painter, columns, layout);
    paintScale(painter, end, layout);
    paintTriggerMark(painter, end, layout);
    paintMeasuringMarks(painter, end, layout);
}

void TraceCanvas::paintSelectedLane(QPainter& painter, const LaneLayout& layout) const {
    // A tint, not a frame: a frame's lines would read as the lane's levels.
    painter.fillRect(0, layout.laneTop(lane_), width(), layout.laneHeight(), colors_.selectedTint);
}

void TraceCanvas::paintTriggerMark(QPainter& painter, std::int64_t endMs,
                                   const LaneLayout& layout) const {
    if (!triggerMark_)
        return;
    painter.setPen(QPen(colors_.trigger, 2));
    const int x = static_cast<int>(span_.xOf(static_cast<double>(*triggerMark_), endMs));
    painter.drawLine(x, 0, x, layout.lanesBottom());
    drawMarkLabel(painter, QPointF(x + 3, painter.fontMetrics().ascent()), QStringLiteral("T"),
                  colors_.triggerText, palette().color(QPalette::Base));
}

void TraceCanvas::paintLanes(QPainter& painter, const std::vector<Column>& columns,
                             const LaneLayout& layout) const {
    const int laneHeight = layout.laneHeight();
    for (int lane = 1; lane < layout.laneCount(); lane += 2)
        painter.fillRect(0, layout.laneTop(lane), width(), laneHeight,
                         palette().color(QPalette::AlternateBase));
    // Under the levels, so that they keep their colour on the selected lane too.
    paintSelectedLane(painter, layout);
    for (const auto& [from, to] : UnknownRuns(columns))
        for (int lane = 0; lane < layout.laneCount(); ++lane)
            painter.fillRect(from, layout.laneTop(lane) + 1, to - from, laneHeight - 2,
                             colors_.unknown);
    painter.setPen(QPen(colors_.level, 1));
    QList<QLine> lines;
    const int inset = std::min(LevelInset, laneHeight / 4);
    // Another port's bits are never drawn under this port's names.
    const auto ownPort = [this](const Column& column) {
        return lanesPort_ && column.readFrom(*lanesPort_);
    };
    for (int lane = 0; lane < PortBits; ++lane) {
        const int top = layout.laneTop(lane);
        AddLevelLines(lines, columns, static_cast<std::uint8_t>(1U << lane), top + inset,
                      top + laneHeight - inset, ownPort);
    }
    painter.drawLines(lines);
}

// A stretch read from another port is grey across the lanes and says whose it is, so that no
// lane seems to show its bits. Missed ticks within it stay pale red, and do not split it.
void TraceCanvas::paintOtherPorts(QPainter& painter, const std::vector<Column>& columns,
                                  const LaneLayout& layout) const {
    const auto other = [&](const Column& column) {
        return column.recorded && (column.port || column.manyPorts) &&
               (!lanesPort_ || !column.readFrom(*lanesPort_));
    };
    const auto at = [&](int x) -> const Column& { return columns[static_cast<std::size_t>(x)]; };
    const int count = static_cast<int>(columns.size());
    const int top = layout.laneTop(0);
    const int bottom = layout.laneTop(PortBits - 1) + layout.laneHeight();
    painter.setPen(colors_.otherPortText);
    for (int x = 0; x < count;) {
        if (!other(at(x))) {
            ++x;
            continue;
        }
        int to = x;
        while (to < count && other(at(to)))
            ++to;
        for (int from = x; from < to;) {
            int end = from;
            while (end < to && !at(end).unknown)
                ++end;
            if (end > from)
                painter.fillRect(from, top, end - from, bottom - top, colors_.otherPort);
            from = end + 1;
        }
        // Named by the port its first column is read from wholly, if one is.
        int named = x;
        while (named < to && at(named).manyPorts)
            ++named;
        if (named < to) {
            const QString name = tr("port %1").arg(*at(named).port);
            const QRect room(named + 3, top, to - named - 6, bottom - top);
            if (painter.fontMetrics().horizontalAdvance(name) <= room.width())
                painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, name);
        }
        x = to;
    }
}

void TraceCanvas::paintPortMarks(QPainter& painter, const std::vector<Column>& columns,
                                 const LaneLayout& layout) const {
    const QPen line(colors_.portMark, 1, Qt::DashLine);
    // A port typed digit by digit names a port at each key: only the last of a close run is
    // labelled, so the labels never print over each other.
    const int labelWidth = painter.fontMetrics().horizontalAdvance(QStringLiteral("00000"));
    for (int x = 0; x < static_cast<int>(columns.size()); ++x) {
        const std::optional<int> port = columns[static_cast<std::size_t>(x)].newPort;
        if (!port)
            continue;
        painter.setPen(line);
        painter.drawLine(x, 0, x, layout.lanesBottom());
        bool another = false;
        for (int next = x + 1; next < std::min<int>(x + labelWidth, int(columns.size())); ++next)
            another = another || columns[static_cast<std::size_t>(next)].newPort.has_value();
        if (!another) {
            drawMarkLabel(painter, QPointF(x + 3, painter.fontMetrics().ascent()),
                          QString::number(*port), colors_.portMarkText,
                          palette().color(QPalette::Base));
        }
    }
}

void TraceCanvas::paintScale(QPainter& painter, std::int64_t endMs,
                             const LaneLayout& layout) const {
    const int top = layout.lanesBottom();
    painter.setPen(palette().color(QPalette::Text));
    painter.drawLine(0, top, width(), top);
    const int baseline = top + TickPx + painter.fontMetrics().ascent();
    for (const ScaleTick& tick : ScaleTicks(span_, endMs, painter.fontMetrics(), locale())) {
        painter.drawLine(tick.x, top, tick.x, top + TickPx);
        painter.drawText(tick.x + ScaleLabelOffsetPx, baseline, tick.label);
    }
}

void TraceCanvas::paintMeasuringMarks(QPainter& painter, std::int64_t endMs,
                                      const LaneLayout& layout) const {
    const int bottom = layout.lanesBottom();
    const auto mark = [&](const std::optional<std::int64_t>& at, const QString& name) {
        if (!at)
            return;
        const int x = static_cast<int>(span_.xOf(static_cast<double>(*at), endMs));
        painter.setPen(colors_.measure);
        painter.drawLine(x, 0, x, bottom);
        drawMarkLabel(painter, QPointF(x + 3, bottom - 3), name, colors_.measureText,
                      palette().color(QPalette::Base));
    };
    mark(span_.markA, QStringLiteral("A"));
    mark(span_.markB, QStringLiteral("B"));
}

} // namespace traceview
