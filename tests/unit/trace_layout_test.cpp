// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The trace window at the sizes a user or the window system gives it, and at the screen's scale
// (ctest runs these again at QT_SCALE_FACTOR 1, 1.5 and 2 on a 1280x1024 screen): each lane's
// name beside the lane found in the drawing itself, the time scale and the keys' help whole,
// the window never below its least size and opened within the screen.
#include "ComboBox.h"
#include "Edit.h"
#include "LaneLayout.h"
#include "PanelFixture.h"
#include "TraceCanvas.h"
#include "TraceSpan.h"
#include "TraceWindow.h"
#include "io.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// What a screenshot of the canvas shows of its lanes: the rows from the top, in logical pixels,
// where the background turns from the base colour to the alternate one or back. Lane 0 is on
// the base colour, lane 1 on the alternate, and so on; the scale is on the base colour below
// the last lane. A row of any other colour (a level's line) is the band it lies in.
std::vector<double> bandEdges(traceview::TraceCanvas* canvas) {
    const QImage image = canvas->grab().toImage();
    const double ratio = image.devicePixelRatio();
    const QRgb base = canvas->palette().color(QPalette::Base).rgb();
    const QRgb alternate = canvas->palette().color(QPalette::AlternateBase).rgb();
    std::vector<double> edges;
    bool onAlternate = false;
    const int x = 1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb pixel = image.pixel(x, y) | 0xFF000000U;
        if ((pixel == alternate) != onAlternate && (pixel == alternate || pixel == base)) {
            onAlternate = pixel == alternate;
            edges.push_back(y / ratio);
        }
    }
    return edges;
}

// A widget's rectangle in the window's terms.
QRect inWindow(const QWidget* widget) {
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

class TraceLayout : public PanelTest {
protected:
    TraceLayout() { show(); }

    traceview::TraceWindow* open() {
        form->Edit1->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        return form->traceWindow();
    }

    // The monitor's ticks, then the layout settled: a name's new text asks its column for
    // room, and the column the window, each by a posted request.
    void run(std::chrono::milliseconds span) {
        timers.advanceStepwise(span);
        settle();
    }
    static void settle() {
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    }

    void typePort(const QString& text) {
        form->ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(form->ComboBox1->lineEdit(), text);
    }

    // Each lane's name stands beside the lane drawn for it, whole and readable; the canvas,
    // and so its scale, and the keys' help are within the window, the help's lines all shown.
    static void expectNamesBesideTheirLanes(traceview::TraceWindow* window) {
        traceview::TraceCanvas* canvas = window->canvas();
        const std::vector<double> edges = bandEdges(canvas);
        // Seven edges between the eight lanes and one below the last, above the scale.
        ASSERT_EQ(edges.size(), 8U);
        const QRect canvasRect = inWindow(canvas);
        for (int bit = 0; bit < 8; ++bit) {
            SCOPED_TRACE(testing::Message() << "lane " << bit);
            const double top = bit == 0 ? 0.0 : edges[static_cast<std::size_t>(bit - 1)];
            const double bottom = edges[static_cast<std::size_t>(bit)];
            QLabel* name = window->lane(bit);
            const QRect nameRect = inWindow(name);
            const double middle = nameRect.top() - canvasRect.top() + nameRect.height() / 2.0;
            // Within a pixel of the drawn band's middle: the rounding of a fractional scale.
            EXPECT_NEAR(middle, (top + bottom) / 2, 1.0) << name->text().toStdString();
            EXPECT_TRUE(window->rect().contains(nameRect));
            EXPECT_LE(name->fontMetrics().height(), nameRect.height());
            EXPECT_LE(name->sizeHint().width(), nameRect.width());
        }
        EXPECT_TRUE(window->rect().contains(canvasRect));
        EXPECT_GE(canvas->height() - edges.back(), canvas->fontMetrics().height());
        const auto* keys = window->findChild<QLabel*>(QStringLiteral("TraceKeys"));
        ASSERT_NE(keys, nullptr);
        EXPECT_TRUE(window->rect().contains(inWindow(keys)));
        EXPECT_GE(keys->height(), keys->heightForWidth(keys->width()));
    }
};

// The window system's scale, said with every failure: the same tests run at each.
std::string scaleNote(const QWidget* window) {
    return "device pixel ratio " + std::to_string(window->devicePixelRatioF()) + ", screen " +
           std::to_string(window->screen()->availableGeometry().width()) + "x" +
           std::to_string(window->screen()->availableGeometry().height());
}

TEST_F(TraceLayout, OpensWithinTheScreenAtTheSizeItNeedsAndNamesBesideTheirLanes) {
    traceview::TraceWindow* window = open();
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(scaleNote(window));
    run(200ms);
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()))
        << "frame at " << window->frameGeometry().x() << "," << window->frameGeometry().y()
        << " of " << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    EXPECT_GE(window->width(), window->minimumWidth());
    EXPECT_GE(window->height(), window->minimumHeight());
    expectNamesBesideTheirLanes(window);
}

struct SizeCase {
    const char* name;
    QSize asked;
    bool byWindowSystem; // as a window manager or xdotool sets it, not the program's own resize
    int port;            // the port read, for its names' widths
};

void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.name;
}

class TraceLayoutSizes : public TraceLayout, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(TraceLayoutSizes, KeepEachNameBesideItsLaneAndTheWindowAtLeastItsLeast) {
    const SizeCase& c = GetParam();
    traceview::TraceWindow* window = open();
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(scaleNote(window));
    typePort(QString::number(c.port));
    port.setReading(c.port, 0x5A);
    run(300ms);
    if (c.byWindowSystem)
        window->windowHandle()->resize(c.asked);
    else
        window->resize(c.asked);
    settle();
    const QSize least = window->minimumSize();
    ASSERT_GT(least.width(), 0);
    EXPECT_GE(window->width(), least.width());
    EXPECT_GE(window->height(), least.height());
    expectNamesBesideTheirLanes(window);
}

INSTANTIATE_TEST_SUITE_P(
    TraceWindow, TraceLayoutSizes,
    ::testing::Values(SizeCase{"SmallByTheProgram", {500, 280}, false, io::DataPort},
                      SizeCase{"SmallByTheWindowSystem", {500, 280}, true, io::DataPort},
                      SizeCase{"TinyByTheWindowSystem", {120, 90}, true, io::ControlPort},
                      SizeCase{"NarrowAndTall", {330, 900}, true, io::StatusPort},
                      SizeCase{"Wide", {1200, 700}, false, io::ControlPort}),
    [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
    std::vector<int> groups;
    int height;
    int laneHeight;
    std::vector<std::pair<int, int>> tops; // a lane and its top
    int lanesBottom;
};

// The lanes share the height given, never above their chosen height and below their least
// only when there is less; groups stack with a gap between them, and the scale's room is kept
// below the last lane whatever the height.
TEST(TraceLaneLayout, LanesShareTheHeightAndGroupsStackWithAGap) {
    constexpr int Least = 16;
    constexpr int Scale = 20;
    constexpr int Gap = traceview::LaneLayout::GroupGap;
    const std::vector<FitCase> cases{
        {{8}, 8 * 28 + Scale, 28, {{0, 0}, {7, 7 * 28}}, 8 * 28},
        {{8}, 1000, 28, {{7, 7 * 28}}, 8 * 28},
        {{8}, 8 * Least + Scale, Least, {{7, 7 * Least}}, 8 * Least},
        {{8}, 100, 10, {{7, 70}}, 80},
        {{8}, 10, 1, {{7, 7}}, 8},
        {{8, 8, 8},
         24 * 20 + 2 * Gap + Scale,
         20,
         {{7, 140}, {8, 160 + Gap}, {16, 320 + 2 * Gap}},
         480 + 2 * Gap},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groups.size() << " groups in " << c.height);
        traceview::LaneLayout lanes(c.groups, Least, Scale);
        EXPECT_EQ(lanes.leastHeight(), lanes.laneCount() * Least +
                                           (static_cast<int>(c.groups.size()) - 1) * Gap + Scale);
        lanes.fit(c.height);
        EXPECT_EQ(lanes.laneHeight(), c.laneHeight);
        for (const auto& [lane, top] : c.tops)
            EXPECT_EQ(lanes.laneTop(lane), top) << "lane " << lane;
        EXPECT_EQ(lanes.lanesBottom(), c.lanesBottom);
        if (c.height >= lanes.leastHeight()) {
            EXPECT_LE(lanes.lanesBottom() + Scale, c.height);
        }
    }
}

} // namespace
