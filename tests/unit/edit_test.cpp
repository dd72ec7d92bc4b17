// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComboBox.h"
#include "Edit.h"
#include "Error.h"
#include "WidgetDriving.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// These tests drive an edit and a combo box in a shown window and check which changes reach their
// handlers. Each fixture's handler appends the control's current text to a list, so the list gives
// both the number and the order of the events. Text set from code, typed keys and list picks are
// told apart this way.
class EditTest : public ::testing::Test {
protected:
    EditTest() {
        edit.onChange = [this](QObject*) { seen << edit.text(); };
        window.show();
    }
    // Declared before the edit, so destroyed after it: a parent destroyed first would delete a
    // child that is a member.
    QWidget window;
    tk::Edit edit{&window};
    QStringList seen;
};

TEST_F(EditTest, SettingTheSameTextRaisesNothing) {
    edit.setText(QStringLiteral("127"));
    edit.setText(QStringLiteral("127"));
    edit.setText(QStringLiteral("255"));
    EXPECT_EQ(seen, (QStringList{"127", "255"}));
}

TEST_F(EditTest, OnChangeFromCodeComesInsideTheSetterAndLetsErrorsThrough) {
    // An event refuses a second handler, so the fixture's is wrapped; the wrapper throws without
    // calling it.
    edit.onChange.wrap(
        [](QObject*, const tk::NotifyHandler&) { throw tk::Error(QStringLiteral("log full")); });
    EXPECT_THROW(edit.setText(QStringLiteral("1")), tk::Error);
    // The new text stays although the handler threw.
    EXPECT_EQ(edit.text(), "1");
}

TEST_F(EditTest, TypingRaisesOnChangeForEveryChange) {
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(seen, (QStringList{"a", "ab", "a"}));
}

class ComboBoxTest : public ::testing::Test {
protected:
    ComboBoxTest() {
        box.addItems(
            {QStringLiteral("Хит FM"), QStringLiteral("Мелодия"), QStringLiteral("Классик")});
        // The first item added to an empty QComboBox becomes current, so the selection is cleared
        // before the prompt is set.
        box.setCurrentIndex(-1);
        box.setText(QStringLiteral(" Радиостанц."));
        // Attached last, so that picks holds nothing from the setup.
        box.onClick = [this](QObject*) { picks << box.text(); };
        window.show();
        box.setFocus();
    }
    QWidget window;
    tk::ComboBox box{&window};
    QStringList picks;
};

TEST_F(ComboBoxTest, StartsWithItsPromptAndNoSelection) {
    EXPECT_EQ(box.text(), " Радиостанц.");
    EXPECT_EQ(box.itemIndex(), -1);
}

TEST_F(ComboBoxTest, APickByKeyboardRaisesOnClickWithThePickedText) {
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_Down);
    // From index -1, the first Down picks item 0 and the second item 1.
    EXPECT_EQ(picks, (QStringList{"Хит FM", "Мелодия"}));
    EXPECT_EQ(box.itemIndex(), 1);
}

TEST_F(ComboBoxTest, TypingAnItemsNameRaisesNothingAndAddsNothing) {
    // Selected so that the typing replaces the prompt.
    box.lineEdit()->selectAll();
    TypeText(box.lineEdit(), QStringLiteral("Классик"));
    QTest::keyClick(&box, Qt::Key_Return);
    box.clearFocus();
    EXPECT_TRUE(picks.isEmpty());
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.text(), "Классик");
}

} // namespace
