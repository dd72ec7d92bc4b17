// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentCanvas.h"

#include "PinLevels.h"
#include "SentColumns.h"
#include "io.h"

#include <QCoreApplication>
#include <QPainter>

namespace traceview {
namespace {

constexpr int LevelInset = 4;
// The column before showed no single level: nothing to join with an edge.
constexpr int NoLevel = -1;
// The monitor's lanes are green; what the panel sent is drawn in another colour, so the two are
// never taken for each other.
const QColor SentColor(150, 70, 0);
const QColor UnknownColor(250, 210, 210);

std::vector<int> bitsWithPins(int port) {
    std::vector<int> bits;
    for (int bit = 0; bit < 8; ++bit)
        if (io::PinBehindBit(port, bit))
            bits.push_back(bit);
    return bits;
}

int groupHeight(const SentCanvas::Group& group) {
    return SentCanvas::HeadingHeight + static_cast<int>(group.bits.size()) * SentCanvas::LaneHeight;
}

} // namespace

const std::vector<SentCanvas::Group>& SentCanvas::Groups() {
    static const std::vector<Group> groups{{io::DataPort, bitsWithPins(io::DataPort)},
                                           {io::ControlPort, bitsWithPins(io::ControlPort)}};
    return groups;
}

QString SentHeading(int port) {
    return QCoreApplication::translate("traceview", "sent to %1").arg(port);
}

SentCanvas::SentCanvas(const trace::Recording& recording, const TraceSpan& span, QWidget* parent)
    : QWidget(parent), recording_(recording), span_(span) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SentCanvas::sizeHint() const {
    int height = 0;
    for (const Group& group : Groups())
        height += groupHeight(group);
    return {640, height};
}

QSize SentCanvas::minimumSizeHint() const {
    return {160, sizeHint().height()};
}

void SentCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const std::int64_t end = recording_.endMs();
    int top = 0;
    for (const Group& group : Groups()) {
        paintGroup(
            painter, group, top,
            SentColumnsOf(recording_, group.port, span_.leftMs(end), span_.msPerPixel(), width()));
        top += groupHeight(group);
    }
}

// Runs of one level are drawn as one line, and runs of unknown columns filled in one call.
void SentCanvas::paintGroup(QPainter& painter, const Group& group, int top,
                            const std::vector<Column>& columns) const {
    painter.fillRect(0, top, width(), HeadingHeight, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawLine(0, top + HeadingHeight - 1, width(), top + HeadingHeight - 1);
    const int lanesTop = top + HeadingHeight;
    const int count = static_cast<int>(columns.size());
    for (int x = 0; x < count;) {
        if (!columns[static_cast<std::size_t>(x)].unknown) {
            ++x;
            continue;
        }
        int to = x;
        while (to < count && columns[static_cast<std::size_t>(to)].unknown)
            ++to;
        painter.fillRect(x, lanesTop, to - x, static_cast<int>(group.bits.size()) * LaneHeight,
                         UnknownColor);
        x = to;
    }
    painter.setPen(QPen(SentColor, 1));
    QList<QLine> lines;
    for (std::size_t lane = 0; lane < group.bits.size(); ++lane) {
        const int laneTop = lanesTop + static_cast<int>(lane) * LaneHeight;
        const int high = laneTop + LevelInset;
        const int low = laneTop + LaneHeight - LevelInset;
        const auto bit = static_cast<std::uint8_t>(1U << group.bits[lane]);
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

} // namespace traceview
