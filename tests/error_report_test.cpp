/*
 * Checks that an exception leaving an event handler becomes a reported message, and that the
 * default report is a modal box, which a timer reads and accepts in the user's place.
 */
#include "Error.h"
#include "ErrorReport.h"
#include "Event.h"
#include "RichEdit.h"
#include "WidgetDriving.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(ErrorReport, AHandlersErrorEndsItAndReachesTheReportWithItsMessage) {
    CapturedErrors errors;
    bool after = false;
    tk::RaiseFromEventLoop(
        [&after](QObject*) {
            // The throw must leave the lambda at once, so the assignment after it is there to stay
            // unreached.
            throw tk::Error(QStringLiteral("'abc' is not a valid integer value"));
            after = true;
        },
        nullptr);
    tk::RaiseFromEventLoop([](QObject*) { throw std::runtime_error("plain"); }, nullptr);
    // An int carries no text of its own, so the test asks only for some message.
    tk::RaiseFromEventLoop([](QObject*) { throw 42; }, nullptr);
    EXPECT_FALSE(after);
    ASSERT_EQ(errors.messages.size(), 3);
    EXPECT_EQ(errors.messages[0], "'abc' is not a valid integer value");
    EXPECT_EQ(errors.messages[1], "plain");
    EXPECT_FALSE(errors.messages[2].isEmpty());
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
    // Started before the report and left repeating, so that it finds the box whenever it opens; a
    // tick without one does nothing.
    closer.start(10);
    tk::ErrorReport::show(QStringLiteral("RichEdit line insertion error"));
    EXPECT_TRUE(shown.isEmpty()); // not inside the failing handler
    EXPECT_TRUE(WaitUntil([&shown] { return !shown.isEmpty(); }, 10s));
    EXPECT_EQ(shown, "RichEdit line insertion error");
}

} // namespace
