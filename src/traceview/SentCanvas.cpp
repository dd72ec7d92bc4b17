// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentCanvas.h"

#include "PinLevels.h"
#include "SentColumns.h"
#include "io.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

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
    // Squeezed below its size all the same (a window made smaller than it asks for), the lanes
    // shrink together, their names with them.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int SentCanvas::laneCount() {
    int count = 0;
    for (const Group& group : Groups())
        count += static_cast<int>(group.bits.size());
    return count;
}

QSize SentCanvas::sizeHint() const {
    return {640, static_cast<int>(Groups().size()) * HeadingHeight + laneCount() * LaneHeight};
}

QSize SentCanvas::minimumSizeHint() const {
    return {160, sizeHint().height()};
}

int SentCanvas::laneHeight() const {
    const int forLanes = height() - static_cast<int>(Groups().size()) * HeadingHeight;
    return std::clamp(forLanes / laneCount(), 1, LaneHeight);
}

int SentCanvas::groupTop(std::size_t group) const {
    int top = 0;
    for (std::size_t before = 0; before < group; ++before)
        top += HeadingHeight + static_cast<int>(Groups()[before].bits.size()) * laneHeight();
    return top;
}

std::optional<std::uint8_t> SentCanvas::levelsAt(std::uint16_t port, std::int64_t ms) {
    blocks_.catchUp(recording_);
    return SentLevelsAt(recording_, blocks_, port, ms);
}

int SentCanvas::laneTop(std::size_t group, std::size_t lane) const {
    return groupTop(group) + HeadingHeight + static_cast<int>(lane) * laneHeight();
}

void SentCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const std::int64_t end = recording_.endMs();
    blocks_.catchUp(recording_);
    for (std::size_t group = 0; group < Groups().size(); ++group)
        paintGroup(painter, Groups()[group], groupTop(group),
                   SentColumnsOf(recording_, blocks_, Groups()[group].port, span_.leftMs(end),
                                 span_.msPerPixel(), width()));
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
        painter.fillRect(x, lanesTop, to - x, static_cast<int>(group.bits.size()) * laneHeight(),
                         UnknownColor);
        x = to;
    }
    painter.setPen(QPen(SentColor, 1));
    QList<QLine> lines;
    for (std::size_t lane = 0; lane < group.bits.size(); ++lane) {
        const int laneTop = lanesTop + static_cast<int>(lane) * laneHeight();
        const int inset = std::min(LevelInset, laneHeight() / 4);
        const int high = laneTop + inset;
        const int low = laneTop + laneHeight() - inset;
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
