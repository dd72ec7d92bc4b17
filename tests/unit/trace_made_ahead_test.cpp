// SPDX-FileCopyrightText: 2027 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The trace window made ahead, as the program does after its first paint: nothing of it is seen
// or recorded until the user opens it, and then it is the window a first opening makes.
#include "Edit.h"
#include "PanelFixture.h"
#include "TraceWindow.h"
#include "io.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using namespace std::chrono_literals;

class TraceMadeAhead : public PanelTest {
protected:
    TraceMadeAhead() { show(); }

    traceview::TraceWindow* ahead() const {
        return form->findChild<traceview::TraceWindow*>(QStringLiteral("TraceWindow"));
    }

    // Every loop turn the drawing ahead takes, with the monitor reading between them.
    void letItDraw() {
        for (int turn = 0; turn < 40; ++turn) {
            timers.advanceStepwise(1ms);
            QCoreApplication::processEvents();
        }
    }

    void openByKey() {
        form->Edit1->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    }
};

// Everything a screen reader can reach from the application, depth first.
void collect(QAccessibleInterface* node, QList<QObject*>& into, int depth = 0) {
    if (!node || depth > 40)
        return;
    into.append(node->object());
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), into, depth + 1);
}

TEST_F(TraceMadeAhead, IsNoWindowOfTheSystemsAndNothingAScreenReaderReaches) {
    form->prepareTrace();
    letItDraw();
    traceview::TraceWindow* window = ahead();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowHandle(), nullptr);
    EXPECT_EQ(form->traceWindow(), nullptr);
    QList<QObject*> reached;
    collect(QAccessible::queryAccessibleInterface(qApp), reached);
    ASSERT_TRUE(reached.contains(form.get())); // the walk reaches the panel
    for (QObject* object : reached) {
        for (QObject* up = object; up; up = up->parent())
            EXPECT_NE(up, window) << object->objectName().toStdString();
    }
    // Nothing is recorded before the opening.
    port.setReading(io::DataPort, 5);
    timers.advanceStepwise(20ms);
    EXPECT_TRUE(window->recording().changes().empty());
}

// What the window holds and where it opens, with the same reads before and after: the window
// made ahead is the one a first opening makes, placed over the panel where the panel is now.
TEST_F(TraceMadeAhead, OpensAsTheWindowAFirstOpeningMakes) {
    const auto openAfterReads = [this](bool madeAhead) {
        form = std::make_unique<TForm1>();
        show();
        if (madeAhead) {
            form->prepareTrace();
            letItDraw();
        }
        form->move(form->pos() + QPoint(37, 23));
        port.setReading(io::DataPort, 5);
        timers.advanceStepwise(20ms);
        openByKey();
        traceview::TraceWindow* window = form->traceWindow();
        EXPECT_TRUE(window->isVisible());
        port.setReading(io::DataPort, 6);
        timers.advanceStepwise(20ms);
        window->refresh();
        // Each on the recording's own clock, from its first read.
        const auto listed = [](const std::deque<trace::Change>& from) {
            std::vector<std::tuple<std::int64_t, int, int>> changes;
            for (const trace::Change& change : from)
                changes.emplace_back(change.ms, change.port, change.value);
            return changes;
        };
        QStringList names;
        for (int bit = 0; bit < 8; ++bit)
            names << window->lane(bit)->text() + u'=' + window->lane(bit)->accessibleDescription();
        return std::tuple(listed(window->recording().changes()), listed(window->recording().sent()),
                          names, window->geometry().center() - form->geometry().center(),
                          window->size());
    };
    const auto fresh = openAfterReads(false);
    EXPECT_FALSE(std::get<0>(fresh).empty());
    EXPECT_EQ(openAfterReads(true), fresh);
}

} // namespace
