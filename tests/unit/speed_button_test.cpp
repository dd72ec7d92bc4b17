// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeedButton.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class SpeedButtonTest : public ::testing::Test {
protected:
    // The buttons are 40 wide and placed 50 apart, so they never overlap. The handler captures its
    // button by value, since the loop variable is gone by the time of a click. The group starts
    // with b down, and plain belongs to no group.
    SpeedButtonTest() {
        for (auto* button : {&a, &b, &plain}) {
            button->resize(40, 18);
            button->onClick = [this, button](QObject* sender) {
                EXPECT_EQ(sender, button);
                clicks.push_back(button);
            };
        }
        b.move(50, 0);
        plain.move(100, 0);
        a.setGroupIndex(1);
        b.setGroupIndex(1);
        b.setLatched(true);
        window.show();
    }

    // Declared before the buttons so that it is destroyed after them. They leave their parent
    // first, and the window does not try to delete members as its children.
    QWidget window;
    tk::SpeedButton a{&window};
    tk::SpeedButton b{&window};
    tk::SpeedButton plain{&window};
    std::vector<tk::SpeedButton*> clicks;
};

// Only the first click counts: the right button is ignored, a press alone does nothing, and a
// release outside the button drops the press.
TEST_F(SpeedButtonTest, ActsOnALeftButtonReleasedOverIt) {
    QTest::mouseClick(&plain, Qt::LeftButton);
    QTest::mouseClick(&plain, Qt::RightButton);
    QTest::mousePress(&plain, Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1u);
    QTest::mouseRelease(&plain, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(clicks, std::vector<tk::SpeedButton*>{&plain});
    EXPECT_EQ(plain.focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(plain.latched());
}

TEST_F(SpeedButtonTest, AGroupKeepsExactlyOneButtonDown) {
    EXPECT_FALSE(a.latched());
    EXPECT_TRUE(b.latched());
    QTest::mouseClick(&a, Qt::LeftButton);
    EXPECT_TRUE(a.latched());
    EXPECT_FALSE(b.latched());
    // A second click on the button already down leaves it down but still calls onClick, hence a
    // twice in the list.
    QTest::mouseClick(&a, Qt::LeftButton);
    EXPECT_TRUE(a.latched());
    EXPECT_FALSE(b.latched());
    EXPECT_EQ(clicks, (std::vector<tk::SpeedButton*>{&a, &a}));
}

// A plain tool button is no speed button: grouping must neither read nor change it.
TEST_F(SpeedButtonTest, AGroupLeavesOtherToolButtonsAlone) {
    auto* toolButton = new QToolButton(&window);
    toolButton->setCheckable(true);
    toolButton->setChecked(true);
    QTest::mouseClick(&a, Qt::LeftButton);
    EXPECT_TRUE(a.latched());
    EXPECT_FALSE(b.latched());
    EXPECT_TRUE(toolButton->isChecked());
    // Without its own meta-object the class would report its base's name, and a search for
    // children by type could match plain tool buttons too.
    EXPECT_STREQ(a.metaObject()->className(), "tk::SpeedButton");
}

TEST_F(SpeedButtonTest, HoldsATagAndACaptionColour) {
    plain.setTag(1);
    plain.setFontColor(Qt::red);
    EXPECT_EQ(plain.tag(), 1);
    EXPECT_EQ(plain.fontColor(), QColor(Qt::red));
}

} // namespace
