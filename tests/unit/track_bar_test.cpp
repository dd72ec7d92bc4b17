// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Error.h"
#include "TrackBar.h"
#include "WidgetDriving.h"

#include <QAbstractEventDispatcher>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimerEvent>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A track bar from 0 to 255 that records the position seen by each OnChange.
class TrackBarTest : public ::testing::Test {
protected:
    TrackBarTest() {
        bar.setGeometry(0, 0, 215, 25);
        bar.setRange(0, 255);
        bar.onChange = [this](QObject* sender) {
            EXPECT_EQ(sender, &bar);
            seen.push_back(bar.position());
        };
        window.show();
    }

    QWidget window;
    tk::TrackBar bar{&window};
    std::vector<int> seen;
};

struct SetCase {
    int from;
    int set;
    std::vector<int> seen;
};

class TrackBarSet : public TrackBarTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(TrackBarSet, FromCodeClampsAndRaisesOnlyOnARealChange) {
    bar.setPosition(GetParam().from);
    seen.clear();
    bar.setPosition(GetParam().set);
    EXPECT_EQ(seen, GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(TrackBar, TrackBarSet,
                         ::testing::Values(SetCase{0, 58, {58}}, SetCase{58, 58, {}},
                                           SetCase{0, 300, {255}}, SetCase{255, 256, {}},
                                           SetCase{10, -5, {0}}, SetCase{0, -1, {}}));

// A position loaded as a definition gives it raises nothing, and the user's next step goes on
// from it.
TEST_F(TrackBarTest, ALoadedPositionIsClampedRaisesNothingAndTheNextStepGoesOnFromIt) {
    for (const auto& [load, position] : {std::pair{58, 58}, {300, 255}, {-5, 0}}) {
        bar.loadPosition(load);
        EXPECT_EQ(bar.position(), position);
        EXPECT_EQ(bar.value(), position);
    }
    bar.loadPosition(58);
    EXPECT_TRUE(seen.empty());
    bar.setFocus();
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(seen, std::vector<int>{59});
}

TEST_F(TrackBarTest, OnChangeFromCodeIsRaisedBeforeTheSetterReturns) {
    bar.onChange.wrap([](QObject*, const tk::NotifyHandler&) {
        throw tk::Error(QStringLiteral("handler failed"));
    });
    EXPECT_THROW(bar.setPosition(3), tk::Error);
    EXPECT_EQ(bar.position(), 3);
}

struct KeyCase {
    int from;
    Qt::Key key;
    int to;
};

class TrackBarKeys : public TrackBarTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TrackBarKeys, EachKeyRaisesOnChangeEvenWhenThePositionStays) {
    bar.setPosition(GetParam().from);
    seen.clear();
    QTest::keyClick(&bar, GetParam().key);
    EXPECT_EQ(seen, std::vector<int>{GetParam().to});
}

INSTANTIATE_TEST_SUITE_P(
    TrackBar, TrackBarKeys,
    ::testing::Values(KeyCase{10, Qt::Key_Right, 11}, KeyCase{10, Qt::Key_Left, 9},
                      KeyCase{10, Qt::Key_PageUp, 12}, KeyCase{10, Qt::Key_PageDown, 8},
                      KeyCase{255, Qt::Key_Right, 255}, KeyCase{0, Qt::Key_Left, 0}));

TEST_F(TrackBarTest, AClickInTheChannelStepsByTwo) {
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(200, 8));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 2);
    EXPECT_EQ(bar.position(), 2);
}

// Held in the channel, the thumb pages towards the pointer at each of the slider's own repeats
// (delivered here at once, without the real clock) and then stands under it: the repeats of the
// press that go on after that move nothing and raise nothing.
TEST_F(TrackBarTest, APressHeldInTheChannelRaisesNothingOnceTheThumbHasArrived) {
    const QPoint pointer(60, 8);
    QTest::mousePress(&bar, Qt::LeftButton, {}, pointer);
    int repeats = 0;
    for (; repeats < 100; ++repeats) {
        const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(&bar);
        if (timers.isEmpty())
            break;
        QTimerEvent repeat(timers.front().timerId);
        QCoreApplication::sendEvent(&bar, &repeat);
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, pointer);
    ASSERT_EQ(repeats, 100) << "the press stopped repeating";
    // Some 35 pages to the pointer's code (about 70), then the thumb stands.
    ASSERT_GT(bar.position(), 40);
    ASSERT_LT(bar.position(), 100);
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end())
        << "OnChange raised again though the thumb stood still";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), bar.position());
}

TEST_F(TrackBarTest, AnErrorInAUsersMoveGoesToTheReport) {
    CapturedErrors errors;
    bar.onChange.wrap([](QObject*, const tk::NotifyHandler&) {
        throw tk::Error(QStringLiteral("handler failed"));
    });
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(errors.messages, QStringList{"handler failed"});
    EXPECT_EQ(bar.position(), 1);
}

TEST_F(TrackBarTest, TheThumbHasTheLengthItIsGiven) {
    bar.setThumbLength(13);
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    const QRect thumb =
        bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &bar);
    EXPECT_EQ(thumb.height(), 13);
}

} // namespace
