// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Wherever the keyboard focus is, the user can see it.
#include "ComboBox.h"
#include "Edit.h"
#include "PanelFixture.h"
#include "RichEdit.h"
#include "SpinEdit.h"
#include "TrackBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FocusVisible : public PanelTest {
protected:
    FocusVisible() { show(); }

    static QImage look(QWidget* control) { return control->grab().toImage(); }
};

// Walked with the Tab key, as a keyboard user does: each control is seen with the focus, then
// again once Tab has taken the focus on, and the two must differ.
TEST_F(FocusVisible, EveryControlInTheTabOrderLooksDifferentWithTheFocus) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Tab);
    std::vector<QString> seen;
    for (int step = 0; step < 10; ++step) {
        focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        const QImage withFocus = look(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), focused);
        EXPECT_NE(look(focused), withFocus) << focused->objectName().toStdString();
        seen.push_back(focused->objectName());
    }
    EXPECT_EQ(seen,
              (std::vector<QString>{"Edit1", "ComboBox1", "CheckBox1", "CheckBox2", "ComboBox2",
                                    "SpinEdit1", "TrackBar2", "TrackBar1", "RichEdit1", "Edit1"}));
}

} // namespace
