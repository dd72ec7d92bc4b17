// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The panel as assistive technology sees and drives it, through Qt's accessibility interface.
#include "ComboBox.h"
#include "Edit.h"
#include "Gauge.h"
#include "PanelFixture.h"
#include "RichEdit.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "Timer.h"
#include "TrackBar.h"
#include "io.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Accessibility : public PanelTest {
protected:
    Accessibility() { show(); }

    static QAccessibleValueInterface* valueOf(QWidget* control) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        return accessible ? accessible->valueInterface() : nullptr;
    }
};

TEST_F(Accessibility, SettingTheTuningSliderTunesTheReceiverOnce) {
    QAccessibleValueInterface* slider = valueOf(form->TrackBar1);
    ASSERT_NE(slider, nullptr);
    slider->setCurrentValue(40);
    EXPECT_EQ(port.writes(), std::vector<PortOp>{Wrote(io::DataPort, 40)});
    EXPECT_EQ(form->Gauge1->progress(), 40);
    forgetTraffic();
    slider->setCurrentValue(40);
    slider->setCurrentValue(300);
    EXPECT_EQ(port.writes(), std::vector<PortOp>{Wrote(io::DataPort, 255)});
}

TEST_F(Accessibility, SettingTheSpeedSliderChangesTheScanStep) {
    QAccessibleValueInterface* slider = valueOf(form->TrackBar2);
    ASSERT_NE(slider, nullptr);
    slider->setCurrentValue(7);
    EXPECT_EQ(form->Timer3->interval(), 7);
}

// Every control a user reaches is named for what it does; those whose caption is a word or a
// sign (or that have none) also say it at length, and the captions stay as defined.
TEST_F(Accessibility, EveryControlSaysWhatItIsFor) {
    struct Control {
        QWidget* widget;
        QString caption; // empty: the control shows no caption of its own
        bool terse;
    };
    const std::vector<Control> controls{
        {form->RichEdit1, {}, false},
        {form->Edit1, {}, false},
        {form->ComboBox1, {}, false},
        {form->CheckBox1, QStringLiteral("см"), true},
        {form->CheckBox2, QStringLiteral("инв"), true},
        {form->ComboBox2, {}, false},
        {form->TrackBar1, {}, true},
        {form->Gauge1, {}, true},
        {form->SpinEdit1, {}, true},
        {form->TrackBar2, {}, true},
        {form->SpeedButton1, QStringLiteral("+"), true},
        {form->SpeedButton2, QStringLiteral("-"), true},
        {form->SpeedButton3, QStringLiteral("on"), true},
        {form->SpeedButton4, QStringLiteral("of"), true},
        {form->SpeedButton5, QStringLiteral("MUTE"), true},
        {form->SpeedButton6, QStringLiteral("Power"), true},
        {form->SpeedButton7, QStringLiteral("Scan"), true},
        {form->SpeedButton8, QStringLiteral("Stop"), true},
    };
    QStringList names;
    for (const Control& control : controls) {
        SCOPED_TRACE(control.widget->objectName().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control.widget);
        ASSERT_NE(accessible, nullptr);
        const QString name = accessible->text(QAccessible::Name);
        EXPECT_GE(name.size(), 4) << name.toStdString();
        names << name;
        if (control.terse) {
            const QString description = accessible->text(QAccessible::Description);
            EXPECT_GT(description.size(), name.size()) << description.toStdString();
            EXPECT_TRUE(control.widget->toolTip().startsWith(description));
        }
        if (!control.caption.isEmpty()) {
            EXPECT_EQ(control.widget->property("text").toString(), control.caption);
        }
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), static_cast<qsizetype>(controls.size())) << "two controls share a name";
}

TEST_F(Accessibility, TheGaugeIsAProgressBarWithTheCodeSent) {
    form->TrackBar1->setFocus();
    QTest::keyClick(form->TrackBar1, Qt::Key_PageUp);
    QTest::keyClick(form->TrackBar1, Qt::Key_Right);
    ASSERT_EQ(form->TrackBar1->position(), 3);

    QAccessibleInterface* gauge = QAccessible::queryAccessibleInterface(form->Gauge1);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->role(), QAccessible::ProgressBar);
    QAccessibleValueInterface* value = gauge->valueInterface();
    ASSERT_NE(value, nullptr);
    const int sent = form->TrackBar1->position();
    EXPECT_EQ(value->currentValue().toInt(), sent);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 255);
    EXPECT_EQ(gauge->text(QAccessible::Value), QString::number(sent));
}

// A combo box is named for what it is for, tells its text as its value, and Press opens and
// closes its list.
TEST_F(Accessibility, AComboBoxIsNamedAndOpensItsListOnPress) {
    QAccessibleInterface* stations = QAccessible::queryAccessibleInterface(form->ComboBox2);
    ASSERT_NE(stations, nullptr);
    EXPECT_EQ(stations->role(), QAccessible::ComboBox);
    EXPECT_EQ(stations->text(QAccessible::Name), form->ComboBox2->accessibleName());
    EXPECT_EQ(stations->text(QAccessible::Value), " Радиостанц.");
    ASSERT_EQ(stations->childCount(), 2); // the list and the text field
    EXPECT_EQ(stations->child(0)->object(), form->ComboBox2->view());
    EXPECT_EQ(stations->indexOfChild(stations->child(1)), 1);

    QAccessibleActionInterface* actions = stations->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form->ComboBox2->view()->isVisible());
    EXPECT_TRUE(stations->state().expanded);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(form->ComboBox2->view()->isVisible());
    EXPECT_TRUE(port.writes().empty());
}

// The sleep timer's "on" and "of" are a latched pair to a screen reader as to the mouse:
// Toggle, the one action Qt 6.4 offers for them, and Press, which Qt 6.8 adds, each act as a
// click, so the handler runs and the other button comes up. Power stays a push button.
TEST_F(Accessibility, ASpeedButtonsActionsActAsItsClick) {
    QAccessibleInterface* on = QAccessible::queryAccessibleInterface(form->SpeedButton3);
    QAccessibleInterface* off = QAccessible::queryAccessibleInterface(form->SpeedButton4);
    ASSERT_NE(on, nullptr);
    ASSERT_NE(off, nullptr);
    for (const QString& action :
         {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
        SCOPED_TRACE(action.toStdString());
        EXPECT_EQ(on->role(), QAccessible::CheckBox);
        EXPECT_TRUE(on->state().checkable);
        on->actionInterface()->doAction(action);
        EXPECT_TRUE(form->Timer2->enabled());
        EXPECT_TRUE(on->state().checked);
        EXPECT_FALSE(off->state().checked);

        off->actionInterface()->doAction(action);
        EXPECT_FALSE(form->Timer2->enabled());
        EXPECT_FALSE(on->state().checked);
        EXPECT_TRUE(off->state().checked);
        off->actionInterface()->doAction(action); // the latched one stays down
        EXPECT_TRUE(off->state().checked);
    }

    QAccessibleInterface* power = QAccessible::queryAccessibleInterface(form->SpeedButton6);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->role(), QAccessible::PushButton);
    EXPECT_FALSE(power->state().checkable);
    const QStringList actions = power->actionInterface()->actionNames();
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::pressAction()));
    EXPECT_FALSE(actions.contains(QAccessibleActionInterface::toggleAction()));
    EXPECT_EQ(
        power->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{"Alt+P"});
    power->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->SpeedButton6->tag(), 1);
}

} // namespace
