// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gauge.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

// Checks how a gauge turns a position into a whole percentage and when that leads to a repaint.
// The position is clamped to the range first and the percentage cut down from it, so several
// neighbouring positions share one fill level. The painting tests build on this: a move within a
// level must cost no paint event, and PaintCounter, installed as an event filter, counts those
// that arrive.
struct FillCase {
    int progress;
    int clamped;
    int percent;
};

class GaugeFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(GaugeFill, TruncatesToAWholePercentageOfTheRange) {
    QWidget window;
    tk::Gauge gauge(&window);
    gauge.setRange(0, 255);
    gauge.setProgress(GetParam().progress);
    EXPECT_EQ(gauge.progress(), GetParam().clamped);
    EXPECT_EQ(gauge.percentDone(), GetParam().percent);
}

// The percentage is progress * 100 / 255 without its fraction: 2 gives 0.78, so 0; 3 gives 1.17,
// so 1; 254 gives 99.6, so 99. Only the end of the range reaches 100.
INSTANTIATE_TEST_SUITE_P(Gauge, GaugeFill,
                         ::testing::Values(FillCase{0, 0, 0}, FillCase{2, 2, 0}, FillCase{3, 3, 1},
                                           FillCase{58, 58, 22}, FillCase{128, 128, 50},
                                           FillCase{254, 254, 99}, FillCase{255, 255, 100},
                                           FillCase{300, 255, 100}, FillCase{-1, 0, 0}));

TEST(Gauge, TheByteRangeGivesOneHundredAndOneFillLevels) {
    QWidget window;
    tk::Gauge gauge(&window);
    gauge.setRange(0, 255);
    std::set<int> levels;
    for (int byte = 0; byte <= 255; ++byte) {
        gauge.setProgress(byte);
        levels.insert(gauge.percentDone());
    }
    EXPECT_EQ(levels.size(), 101u);
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the gauge, which therefore still paints while it is being
        // counted.
        return false;
    }
};

TEST(Gauge, RedrawsOnlyWhenThePercentageChanges) {
    QWidget window;
    tk::Gauge gauge(&window);
    gauge.setGeometry(0, 0, 204, 13);
    gauge.setRange(0, 255);
    window.show();
    // The first paint belongs to showing the window, so the counter goes in only after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PaintCounter counter;
    gauge.installEventFilter(&counter);

    gauge.setProgress(1);
    gauge.setProgress(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    gauge.setProgress(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);

    gauge.setBackColor(gauge.backColor());
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    gauge.setBackColor(Qt::green);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 2);
}

TEST(Gauge, PaintsTheFilledShareInTheForeColour) {
    QWidget window;
    tk::Gauge gauge(&window);
    gauge.setGeometry(0, 0, 102, 12);
    gauge.setRange(0, 100);
    gauge.setBackColor(Qt::white);
    gauge.setForeColor(Qt::blue);
    gauge.setProgress(50);
    const QImage image = gauge.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 5), QColor(Qt::black)); // the border
    // Half of 102 pixels puts the edge of the fill near x = 51, so 10 and 90 lie well clear of it
    // on either side.
    EXPECT_EQ(image.pixelColor(10, 5), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(90, 5), QColor(Qt::white));
}

} // namespace
