// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentCanvas.h"

#include "LaneDrawing.h"
#include "PinLevels.h"
#include "SentColumns.h"
#include "io.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace traceview {
namespace {

// Draws the sent bytes as level lines, one lane for each bit with a pin, grouped by register under
// heading rows. Painting first brings blocks_ up to date with the recording, then has a column
// made for each pixel of the width, and draws each group from its columns. The rows follow from
// Groups() and laneHeight() alone, so groupTop and laneTop give callers the same places that are
// painted.
constexpr int LevelInset = 4;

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
    // Its lanes shrink together to one line of text each where the window is short (at a large
    // scale on a small screen), their names with them; below that only when squeezed.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // The colours are kept between paintings, so changeEvent has to take them anew when the
    // palette changes.
    colors_ = TraceColorsFor(palette());
}

void SentCanvas::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colors_ = TraceColorsFor(palette());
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
    // A lane asks for a line of text and two pixels, but for no more than its full height: a font
    // 14 pixels high gives 16, one 24 high gives 20.
    const int leastLane = std::min(fontMetrics().height() + 2, int(LaneHeight));
    return {160, static_cast<int>(Groups().size()) * HeadingHeight + laneCount() * leastLane};
}

int SentCanvas::laneHeight() const {
    const int forLanes = height() - static_cast<int>(Groups().size()) * HeadingHeight;
    // With twelve lanes in two groups, a height of 276 leaves 240 and gives 20 each; 156 leaves
    // 120 and gives 10. The division rounds down, so spare pixels stay below the last lane. The
    // lower bound keeps a lane one pixel high even when the headings take up all the height.
    return std::clamp(forLanes / laneCount(), 1, LaneHeight);
}

int SentCanvas::groupTop(std::size_t group) const {
    int top = 0;
    for (std::size_t before = 0; before < group; ++before)
        top += HeadingHeight + static_cast<int>(Groups()[before].bits.size()) * laneHeight();
    return top;
}

std::optional<std::uint8_t> SentCanvas::levelsAt(std::uint16_t port, std::int64_t ms) {
    // The look-up only reads the blocks, so those completed since the last painting are summed up
    // first.
    blocks_.catchUp(recording_);
    return SentLevelsAt(recording_, blocks_, port, ms);
}

int SentCanvas::laneTop(std::size_t group, std::size_t lane) const {
    return groupTop(group) + HeadingHeight + static_cast<int>(lane) * laneHeight();
}

void SentCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The end is read once, so that both groups are drawn over the same stretch of time.
    const std::int64_t end = recording_.endMs();
    blocks_.catchUp(recording_);
    for (std::size_t group = 0; group < Groups().size(); ++group)
        paintGroup(painter, Groups()[group], groupTop(group),
                   SentColumnsOf(recording_, blocks_, Groups()[group].port, span_.leftMs(end),
                                 span_.msPerPixel(), width()));
}

void SentCanvas::paintGroup(QPainter& painter, const Group& group, int top,
                            const std::vector<Column>& columns) const {
    painter.fillRect(0, top, width(), HeadingHeight, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawLine(0, top + HeadingHeight - 1, width(), top + HeadingHeight - 1);
    const int lanesTop = top + HeadingHeight;
    const int lanes = static_cast<int>(group.bits.size());
    // Whether the level is known depends on the register, not on the single bit, so one fill
    // covers all the group's lanes. It comes before the lines, which would otherwise be painted
    // over.
    for (const auto& [from, to] : UnknownRuns(columns))
        painter.fillRect(from, lanesTop, to - from, lanes * laneHeight(), colors_.unknown);
    painter.setPen(QPen(colors_.sent, 1));
    QList<QLine> lines;
    // The inset shrinks with the lane to keep the high and low lines apart: a lane of 20 pixels
    // has 4, one of 8 has 2, and one under 4 has none.
    const int inset = std::min(LevelInset, laneHeight() / 4);
    const auto any = [](const Column&) { return true; };
    for (int lane = 0; lane < lanes; ++lane) {
        const int laneTop = lanesTop + lane * laneHeight();
        AddLevelLines(lines, columns,
                      static_cast<std::uint8_t>(1U << group.bits[static_cast<std::size_t>(lane)]),
                      laneTop + inset, laneTop + laneHeight() - inset, any);
    }
    painter.drawLines(lines);
}

} // namespace traceview
