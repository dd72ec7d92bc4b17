// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The panel driven from the keyboard alone, with real key events to the focused control.
#include "ComboBox.h"
#include "Edit.h"
#include "PanelFixture.h"
#include "RichEdit.h"
#include "SpinEdit.h"
#include "TrackBar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Keyboard : public PanelTest {
protected:
    Keyboard() {
        show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QWidget* focused() const { return QApplication::focusWidget(); }

    // The control a focused inner widget (a combo box's line edit) belongs to.
    QWidget* focusedControl() const {
        QWidget* widget = focused();
        while (widget && widget->parentWidget() && widget->parentWidget()->focusProxy() == widget)
            widget = widget->parentWidget();
        return widget;
    }

    std::vector<QWidget*> order() const {
        return {form->RichEdit1, form->Edit1,     form->ComboBox1, form->CheckBox1, form->CheckBox2,
                form->ComboBox2, form->SpinEdit1, form->TrackBar2, form->TrackBar1};
    }
};

TEST_F(Keyboard, TabWalksTheWholeOrderRoundAndRoundFromTheInitialFocus) {
    ASSERT_EQ(focusedControl(), form->RichEdit1);
    const QStringList logBefore = form->RichEdit1->lines();
    const auto controls = order();
    for (int step = 1; step <= 2 * static_cast<int>(controls.size()); ++step) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(focusedControl(), controls[step % controls.size()]) << "after Tab " << step;
    }
    EXPECT_EQ(form->RichEdit1->lines(), logBefore);
    EXPECT_TRUE(port.writes().empty());
}

TEST_F(Keyboard, ShiftTabWalksTheOrderBackwards) {
    const auto controls = order();
    for (std::size_t step = 1; step <= controls.size(); ++step) {
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusedControl(), controls[controls.size() - step]) << "after Shift+Tab " << step;
    }
}

// Alt+Down opens a list and Escape closes it again, picking nothing and leaving the focus where
// it was; for the station list and the port box alike.
TEST_F(Keyboard, EscapeClosesAnOpenListAndPicksNothing) {
    for (tk::ComboBox* list : {form->ComboBox2, form->ComboBox1}) {
        SCOPED_TRACE(list->objectName().toStdString());
        const QString before = list->text();
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused(), Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(WaitUntil([list] { return list->view()->isVisible(); }, 2s));
        QTest::keyClick(list->view(), Qt::Key_Escape);
        ASSERT_TRUE(WaitUntil([list] { return !list->view()->isVisible(); }, 2s));
        EXPECT_EQ(list->text(), before);
        EXPECT_EQ(focusedControl(), list);
    }
    EXPECT_TRUE(port.writes().empty());
    EXPECT_EQ(form->RichEdit1->lines(), QStringList{""});
}

} // namespace
