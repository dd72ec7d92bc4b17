// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceCanvas.h"

#include "LaneColumns.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace traceview {
namespace {

constexpr int Lanes = 8;
constexpr int LevelInset = 5;
// The column before showed no single level: nothing to join with an edge.
constexpr int NoLevel = -1;
constexpr double ScrollStep = 0.125;
constexpr double ZoomStep = 2;
constexpr int LeastLabelGapPx = 80;

const QColor LevelColor(0, 110, 0);
// Unknown stretches are a plain pale band: a patterned brush costs the raster engine a
// hundred times as much, enough to slow the monitor.
const QColor UnknownColor(250, 210, 210);
const QColor PortMarkColor(0, 70, 200);
const QColor MeasureColor(200, 0, 120);

// A step between the scale's labels of 1, 2 or 5 times a power of ten ms, no closer than a
// label's width.
double scaleStep(double msPerPixel) {
    const double least = LeastLabelGapPx * msPerPixel;
    for (double power = 1;; power *= 10)
        for (const double factor : {1.0, 2.0, 5.0})
            if (factor * power >= least)
                return factor * power;
}

} // namespace

TraceCanvas::TraceCanvas(const trace::Recording& recording, QWidget* parent)
    : QWidget(parent), recording_(recording) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TraceCanvas::sizeHint() const {
    return {640, Lanes * LaneHeight + ScaleHeight};
}

QSize TraceCanvas::minimumSizeHint() const {
    return {160, Lanes * LaneHeight + ScaleHeight};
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
    const std::int64_t middle = span_.msAt(width() / 2.0, end);
    switch (event->key()) {
    case Qt::Key_Left:
        span_.scroll(-ScrollStep, end);
        break;
    case Qt::Key_Right:
        span_.scroll(ScrollStep, end);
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
        span_.markA = middle;
        break;
    case Qt::Key_B:
        span_.markB = middle;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    changed();
}

void TraceCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const std::int64_t at = span_.msAt(event->position().x(), recording_.endMs());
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

void TraceCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const std::int64_t end = recording_.endMs();
    blocks_.catchUp(recording_);
    const std::vector<Column> columns =
        ColumnsOf(recording_, blocks_, span_.leftMs(end), span_.msPerPixel(), width());
    paintLanes(painter, columns);
    paintPortMarks(painter, columns);
    paintScale(painter, end);
    paintMeasuringMarks(painter, end);
}

void TraceCanvas::paintLanes(QPainter& painter, const std::vector<Column>& columns) const {
    for (int lane = 1; lane < Lanes; lane += 2)
        painter.fillRect(0, lane * LaneHeight, width(), LaneHeight,
                         palette().color(QPalette::AlternateBase));
    // Runs of unknown columns are filled, and each lane drawn, in one call apiece: a call per
    // pixel costs enough at the screen's pace to slow the monitor on a real display.
    const int count = static_cast<int>(columns.size());
    for (int x = 0; x < count;) {
        if (!columns[static_cast<std::size_t>(x)].unknown) {
            ++x;
            continue;
        }
        int to = x;
        while (to < count && columns[static_cast<std::size_t>(to)].unknown)
            ++to;
        for (int lane = 0; lane < Lanes; ++lane)
            painter.fillRect(x, lane * LaneHeight + 1, to - x, LaneHeight - 2, UnknownColor);
        x = to;
    }
    painter.setPen(QPen(LevelColor, 1));
    QList<QLine> lines;
    for (int lane = 0; lane < Lanes; ++lane) {
        const int top = lane * LaneHeight;
        const int high = top + LevelInset;
        const int low = top + LaneHeight - LevelInset;
        const auto bit = static_cast<std::uint8_t>(1U << lane);
        // The level being drawn since the column runFrom, NoLevel where none is.
        int runY = NoLevel;
        int runFrom = 0;
        const auto endRun = [&](int x) {
            if (runY != NoLevel)
                lines.append(QLine(runFrom, runY, x - 1, runY));
            runY = NoLevel;
        };
        for (int x = 0; x < count; ++x) {
            const Column& column = columns[static_cast<std::size_t>(x)];
            const bool wasHigh = (column.high & bit) != 0;
            const bool wasLow = (column.low & bit) != 0;
            if (!column.recorded || (!wasHigh && !wasLow)) {
                endRun(x);
                continue;
            }
            if (wasHigh && wasLow) {
                endRun(x);
                lines.append(QLine(x, high, x, low));
                continue;
            }
            const int y = wasHigh ? high : low;
            if (runY == y)
                continue;
            const int previousY = runY;
            endRun(x);
            if (previousY != NoLevel)
                lines.append(QLine(x, previousY, x, y));
            runY = y;
            runFrom = x;
        }
        endRun(count);
    }
    painter.drawLines(lines);
}

void TraceCanvas::paintPortMarks(QPainter& painter, const std::vector<Column>& columns) const {
    painter.setPen(QPen(PortMarkColor, 1, Qt::DashLine));
    // A port typed digit by digit names a port at each key: only the last of a close run is
    // labelled, so the labels never print over each other.
    const int labelWidth = painter.fontMetrics().horizontalAdvance(QStringLiteral("00000"));
    for (int x = 0; x < static_cast<int>(columns.size()); ++x) {
        const std::optional<int> port = columns[static_cast<std::size_t>(x)].newPort;
        if (!port)
            continue;
        painter.drawLine(x, 0, x, Lanes * LaneHeight);
        bool another = false;
        for (int next = x + 1; next < std::min<int>(x + labelWidth, int(columns.size())); ++next)
            another = another || columns[static_cast<std::size_t>(next)].newPort.has_value();
        if (!another)
            painter.drawText(x + 3, painter.fontMetrics().ascent(), QString::number(*port));
    }
}

void TraceCanvas::paintScale(QPainter& painter, std::int64_t endMs) const {
    const int top = Lanes * LaneHeight;
    painter.setPen(palette().color(QPalette::Text));
    painter.drawLine(0, top, width(), top);
    const double step = scaleStep(span_.msPerPixel());
    const double left = std::max(span_.leftMs(endMs), 0.0);
    for (double ms = std::ceil(left / step) * step; ms <= span_.rightMs(endMs); ms += step) {
        const int x = static_cast<int>(std::lround(span_.xOf(ms, endMs)));
        painter.drawLine(x, top, x, top + 4);
        painter.drawText(x + 2, top + 4 + painter.fontMetrics().ascent(),
                         tr("%1 ms").arg(static_cast<std::int64_t>(ms)));
    }
}

void TraceCanvas::paintMeasuringMarks(QPainter& painter, std::int64_t endMs) const {
    painter.setPen(QPen(MeasureColor, 1));
    const auto mark = [&](const std::optional<std::int64_t>& at, const QString& name) {
        if (!at)
            return;
        const int x = static_cast<int>(span_.xOf(static_cast<double>(*at), endMs));
        painter.drawLine(x, 0, x, Lanes * LaneHeight);
        painter.drawText(x + 3, Lanes * LaneHeight - 3, name);
    };
    mark(span_.markA, QStringLiteral("A"));
    mark(span_.markB, QStringLiteral("B"));
}

} // namespace traceview
