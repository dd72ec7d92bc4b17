// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Error.h"
#include "ErrorReport.h"
#include "Event.h"
#include "RichEdit.h"
#include "WidgetDriving.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <new>
#include <set>
#include <stdexcept>

namespace {

TEST(ErrorReport, AHandlersErrorEndsItAndReachesTheReportWithItsMessage) {
    CapturedErrors errors;
    bool after = false;
    tk::RaiseFromEventLoop(
        [&after](QObject*) {
            throw tk::Error(QStringLiteral("'abc' is not a valid integer value"));
            after = true;
        },
        nullptr);
    tk::RaiseFromEventLoop([](QObject*) { throw std::runtime_error("plain"); }, nullptr);
    tk::RaiseFromEventLoop([](QObject*) { throw 42; }, nullptr);
    EXPECT_FALSE(after);
    ASSERT_EQ(errors.messages.size(), 3);
    EXPECT_EQ(errors.messages[0], "'abc' is not a valid integer value");
    EXPECT_EQ(errors.messages[1], "plain");
    EXPECT_FALSE(errors.messages[2].isEmpty());
}

// With no memory left to show it, the report itself fails: the handler's error still ends there,
// with one fixed line on standard error in place of the report.
TEST(ErrorReport, AReportThatFailsItselfLeavesAFixedLineAndNothingEscapes) {
    const tk::ScopedErrorPresenter failing([](const QString&) { throw std::bad_alloc(); });
    testing::internal::CaptureStderr();
    tk::RaiseFromEventLoop([](QObject*) { throw std::runtime_error("plain"); }, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Out of memory: an error could not be shown. Close other programs.\n");
}

TEST(ErrorReport, ByDefaultShowsAModalBoxOnceTheEventIsDone) {
    QString shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    closer.start(10);
    tk::ErrorReport::show(QStringLiteral("RichEdit line insertion error"));
    EXPECT_TRUE(shown.isEmpty()); // not inside the failing handler
    EXPECT_TRUE(WaitUntil([&shown] { return !shown.isEmpty(); }, 10s));
    EXPECT_EQ(shown, "RichEdit line insertion error");
}

int visibleBoxes() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(window) && window->isVisible())
            ++count;
    return count;
}

// Errors reported while a box is up (a timer's, a call's from outside) come into the box's own
// loop: they are counted into that box, and no box opens inside it or after it.
TEST(ErrorReport, ErrorsWhileABoxIsUpAreCountedIntoItAndOpenNoOtherBox) {
    std::set<QMessageBox*> boxes;
    int mostAtOnce = 0;
    bool laterReported = false;
    QString closedWith;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        mostAtOnce = std::max(mostAtOnce, visibleBoxes());
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxes.insert(box);
        if (!laterReported) {
            laterReported = true;
            tk::ErrorReport::show(QStringLiteral("second"));
            tk::ErrorReport::show(QStringLiteral("third"));
            return;
        }
        closedWith = box->text();
        box->accept();
    });
    user.start(10);
    tk::ErrorReport::show(QStringLiteral("first"));
    ASSERT_TRUE(WaitUntil([&] { return !closedWith.isEmpty() && visibleBoxes() == 0; }, 10s));
    QCoreApplication::processEvents(); // nothing left queued to open later
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_EQ(boxes.size(), 1U);
    EXPECT_EQ(closedWith,
              QStringLiteral("first\n\n2 more error(s) while this box was open; the last: third"));
}

} // namespace
