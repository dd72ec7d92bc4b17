// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A station name longer than the list is wide: the box and the list show its start, cut at the
// end, and the tooltip and a screen reader have it whole. Two names that share a long start
// look alike wherever they are cut at the end, and differ wherever their ends show.
#include "ComboBox.h"
#include "PanelFixture.h"
#include "StationBook.h"
#include "TrackBar.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

const QString Longest = QStringLiteral("Радио Максимум, лучшая музыка города");
const QString Shorter = QStringLiteral("Радио Максимум, лучшая музыка");

class LongNames : public PanelTest {
protected:
    LongNames() {
        // A steady cursor: two pictures of a focused field differ only in what it shows.
        QApplication::setCursorFlashTime(0);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((QStringLiteral("12 ") + Longest + QStringLiteral("\n57 ") + Shorter +
                    QStringLiteral("\n94 Европа+\n"))
                       .toUtf8());
        file.close();
        form->Stations->useFile(path);
        show();
        form->activateWindow();
        form->ComboBox2->setFocus();
    }
    ~LongNames() override { QApplication::setCursorFlashTime(flashTime); }

    void pick(int index) {
        while (form->ComboBox2->itemIndex() != index)
            QTest::keyClick(form->ComboBox2,
                            form->ComboBox2->itemIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }

    // The box's field after the station at this place is picked by keyboard.
    QImage fieldShowing(int index, bool focused) {
        pick(index);
        if (!focused)
            form->TrackBar1->setFocus();
        QImage shown = form->ComboBox2->lineEdit()->grab().toImage();
        form->ComboBox2->setFocus();
        return shown;
    }

    // What a tooltip asked for over a point of this widget shows, as plain text.
    static QString toolTipAt(QWidget* widget, QPoint at) {
        QToolTip::hideText();
        WaitUntil([] { return !QToolTip::isVisible(); }, 5s);
        QHelpEvent request(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &request);
        return QToolTip::isVisible()
                   ? QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText()
                   : QString();
    }

    const int flashTime = QApplication::cursorFlashTime();
    QTemporaryDir dir;
    const QString path = dir.filePath("stations");
};

struct FieldCase {
    const char* what;
    int width;
    bool focused;
};

class LongNameInTheBox : public LongNames, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(LongNameInTheBox, ShowsItsStart) {
    form->ComboBox2->resize(GetParam().width, form->ComboBox2->height());
    const QImage longest = fieldShowing(0, GetParam().focused);
    const QImage shorter = fieldShowing(1, GetParam().focused);
    const QImage other = fieldShowing(2, GetParam().focused);
    EXPECT_EQ(longest, shorter);
    EXPECT_NE(longest, other);
    EXPECT_EQ(form->ComboBox2->text(), QStringLiteral("Европа+"));
}

INSTANTIATE_TEST_SUITE_P(LongNames, LongNameInTheBox,
                         ::testing::Values(FieldCase{"AsDefined", 93, false},
                                           FieldCase{"AsDefinedWithTheFocus", 93, true},
                                           FieldCase{"Wider", 130, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(LongNames, TheOpenListShowsEachItemsStart) {
    pick(2); // the long ones neither current nor highlighted
    QTest::keyClick(form->ComboBox2, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = form->ComboBox2->view();
    ASSERT_TRUE(WaitUntil([&] { return list->isVisible(); }, 5s));
    // The row as wide as the list shows it.
    const auto row = [&](int index) {
        const QRect item = list->visualRect(list->model()->index(index, 0));
        return list->viewport()
            ->grab(QRect(0, item.top(), list->viewport()->width(), item.height()))
            .toImage();
    };
    EXPECT_EQ(row(0), row(1));
    EXPECT_NE(row(0), row(2));
    const QPoint onFirst = list->visualRect(list->model()->index(0, 0)).center();
    EXPECT_EQ(toolTipAt(list->viewport(), onFirst), Longest);
    QTest::keyClick(list, Qt::Key_Escape);
}

TEST_F(LongNames, TheBoxGivesTheWholeNameToItsTooltipAndAScreenReader) {
    pick(0);
    form->TrackBar1->setFocus();
    QLineEdit* field = form->ComboBox2->lineEdit();
    EXPECT_EQ(toolTipAt(field, field->rect().center()), Longest);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->ComboBox2);
    EXPECT_EQ(box->text(QAccessible::Value), Longest);
    pick(2);
    form->TrackBar1->setFocus();
    EXPECT_EQ(toolTipAt(field, field->rect().center()), QString()); // not cut: no tooltip
}

} // namespace
