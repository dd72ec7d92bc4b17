// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Recording.h"
#include "SentBlocks.h"
#include "TraceColors.h"
#include "TraceSpan.h"

#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace traceview {

struct Column;

// What the panel sent, beside what the monitor read: a group of lanes for each register the
// panel writes, under a heading row ("sent to 888"), a lane a pin it drives (888: pins 2 to 9;
// 890: pins 1, 14, 16 and 17), over the same stretch of time as the monitor's lanes above it.
// Pale red until the first byte sent there is known. The lanes share the height the canvas is
// given, up to LaneHeight each; the names beside them are placed by the same reckoning.
class SentCanvas : public QWidget {
    Q_OBJECT

public:
    static constexpr int HeadingHeight = 18;
    static constexpr int LaneHeight = 20;

    struct Group {
        std::uint16_t port;
        std::vector<int> bits; // the register's bits with a pin behind them, top to bottom
    };
    // The data register's group, then the control register's.
    static const std::vector<Group>& Groups();

    SentCanvas(const trace::Recording& recording, const TraceSpan& span, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The lanes' height at the canvas's height, and where a group's heading and its lanes begin.
    int laneHeight() const;
    int groupTop(std::size_t group) const;
    int laneTop(std::size_t group, std::size_t lane) const;

    // The register's pin levels as last sent at a millisecond, none before its first byte.
    std::optional<std::uint8_t> levelsAt(std::uint16_t port, std::int64_t ms);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintGroup(QPainter& painter, const Group& group, int top,
                    const std::vector<Column>& columns) const;
    static int laneCount();

    const trace::Recording& recording_;
    const TraceSpan& span_;
    SentBlocks blocks_;
    TraceColors colors_;
};

// The heading a register's group has: "sent to 888".
QString SentHeading(int port);

} // namespace traceview
