// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Text the user types, or a path the program was given, is shown as text wherever it appears:
// as markup it could load a file (an endless one, or a pipe that blocks the window) or change
// the type of the whole line.
#include "ComboBox.h"
#include "PanelFixture.h"
#include "SpeedButton.h"
#include "StatusLine.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>

namespace {

class MarkupText : public PanelTest, public ::testing::WithParamInterface<const char*> {
protected:
    QString text() const { return QString::fromUtf8(GetParam()); }
};

TEST_P(MarkupText, TypedIntoThePortBoxIsShownAsTypedAndTheWindowAnswers) {
    show();
    QWidget* box = form->ComboBox1->lineEdit();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    TypeText(box, text());
    advance(1ms);
    const QString message = u'\'' + text() + QStringLiteral("' is not a valid integer value");
    EXPECT_EQ(form->StatusLine->textFormat(), Qt::PlainText);
    EXPECT_EQ(form->StatusLine->text(), message);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->StatusLine)->text(QAccessible::Name),
              message);
    EXPECT_EQ(ShownByToolTip(form->StatusLine->toolTip()), message);
    EXPECT_EQ(ShownByToolTip(form->ComboBox1->toolTip()), message);
    click(form->SpeedButton6);
    EXPECT_EQ(valuesWrittenTo(890), std::vector<int>{0x3A});
}

TEST_P(MarkupText, InADevicePathIsShownAsGiven) {
    show();
    form->showPortWay(text(), QStringLiteral("through ") + text());
    EXPECT_EQ(form->StatusLine->text(), QStringLiteral("Port: ") + text());
    EXPECT_EQ(ShownByToolTip(form->StatusLine->toolTip()), QStringLiteral("through ") + text());
}

INSTANTIATE_TEST_SUITE_P(Panel, MarkupText,
                         ::testing::Values("<img src=/nonexistent/image.png>", "<b>bold</b>",
                                           "<font size=7>big</font>", "a<br>b", "&lt;escaped&gt;"));

} // namespace
