// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Work put off until the window's first paint: not before it, once after it, never again.
#include "AfterFirstPaint.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(AfterFirstPaint, RunsOnceRightAfterTheFirstPaintOnly) {
    QWidget window;
    int runs = 0;
    bool paintedBefore = false;
    AfterFirstPaint(window, [&] { ++runs; });
    class PaintSeen : public QObject {
    public:
        explicit PaintSeen(bool& painted) : painted_(painted) {}
        bool eventFilter(QObject*, QEvent* event) override {
            painted_ = painted_ || event->type() == QEvent::Paint;
            return false;
        }

    private:
        bool& painted_;
    } paintSeen(paintedBefore);
    window.installEventFilter(&paintSeen);

    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before the window was shown";
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000)) << "never ran";
    EXPECT_TRUE(paintedBefore);
    window.repaint();
    window.hide();
    window.show();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}

} // namespace
