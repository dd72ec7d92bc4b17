// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The speed buttons from the keyboard: each one's shortcut acts exactly as a click does.
#include "ComboBox.h"
#include "Edit.h"
#include "Gauge.h"
#include "PanelFixture.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "Timer.h"
#include "TrackBar.h"
#include "io.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using WindowButton = tk::SpeedButton* TForm1::*;

// Compares the panel's speed buttons worked by Alt and a letter with the same buttons clicked.
// Each case names a button and its key, and the fixture brings the panel to a known state before
// anything is recorded. An Outcome taken after two clicks is then compared with one taken after
// two key presses on a new form. Further tests check that the keys are shown to the user and to
// assistive technology, and that a shortcut leaves the field being typed into alone.
struct ShortcutCase {
    WindowButton button;
    Qt::Key key;
    const char* name;
    // Clicked first, so that the button has something to undo.
    WindowButton before = nullptr;
};

// GoogleTest finds this by argument type and prints the name; without it a failure would show the
// raw bytes of the struct.
void PrintTo(const ShortcutCase& c, std::ostream* out) {
    *out << c.name;
}

// What a button's action leaves behind that a user or the receiver could tell.
struct Outcome {
    std::vector<PortOp> writes;
    int tuning, gauge, sleepInterval;
    bool sleepArmed, scanning, sleepOnDown, sleepOffDown;
    int muteTag, powerTag;
    // Compares every member, so a new one counts at once, but it has to be added by hand to
    // outcome() and to PrintTo.
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "writes " << ::testing::PrintToString(o.writes) << ", tuning " << o.tuning << ", gauge "
         << o.gauge << ", sleep " << o.sleepArmed << "/" << o.sleepInterval << ", scanning "
         << o.scanning << ", on/of down " << o.sleepOnDown << "/" << o.sleepOffDown << ", mute tag "
         << o.muteTag << ", power tag " << o.powerTag;
}

class Shortcuts : public PanelTest, public ::testing::WithParamInterface<ShortcutCase> {
protected:
    Shortcuts() { start(); }

    // Run by the constructor and again by a test that replaces the form, so that both forms start
    // from the same state.
    void start() {
        show();
        form->TrackBar1->setPosition(100);
        // A null member pointer means that no click is needed first; "of" and "stop" have one, to
        // turn on what they turn off.
        if (GetParam().before)
            click((*form).*GetParam().before);
        // Comes last so that the writes caused by showing, tuning and the first click are not
        // taken for the button's own.
        forgetTraffic();
    }

    // Looked up in the current form on each call, so it stays right after the form is replaced.
    tk::SpeedButton* button() const { return (*form).*GetParam().button; }

    Outcome outcome() const {
        // Filled by position: keep the order of Outcome's members, since two swapped values of the
        // same type would still compile.
        return {port.writes(),
                form->TrackBar1->position(),
                form->Gauge1->progress(),
                static_cast<int>(form->Timer2->interval()),
                form->Timer2->enabled(),
                form->Timer3->enabled(),
                form->SpeedButton3->latched(),
                form->SpeedButton4->latched(),
                form->SpeedButton5->tag(),
                form->SpeedButton6->tag()};
    }

    // Alt and the button's letter to whatever has the keyboard focus, until the button has
    // come up again, as a user's key press would.
    void pressShortcut() {
        QWidget* focus = QApplication::focusWidget();
        // An ASSERT here returns from this helper only; the calling test goes on to its next
        // statement.
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, GetParam().key, Qt::AltModifier);
        // A second press must not come while the button is still down from the first.
        ASSERT_TRUE(WaitUntil([this] { return !button()->isDown(); }, 2s));
        QCoreApplication::processEvents();
    }
};

TEST_P(Shortcuts, TwoPressesActAsTwoClicks) {
    const Outcome untouched = outcome();
    click(button());
    // The second click acts on the state the first one left, so buttons that toggle are tried in
    // both directions.
    click(button());
    const Outcome clicked = outcome();
    // Guards the comparison below: if clicks changed nothing, a dead shortcut would pass as equal.
    ASSERT_NE(clicked, untouched) << "the clicks did nothing to compare with";

    // The port belongs to the fixture and outlives the form, so start() has to clear the clicks'
    // writes before the keys are tried.
    form = std::make_unique<TForm1>();
    start();
    pressShortcut();
    pressShortcut();
    EXPECT_EQ(outcome(), clicked);
}

TEST_P(Shortcuts, IsShownInTheTooltipAndGivenToAssistiveTechnology) {
    // Built by Qt in the platform's own notation, so for "plus" the tooltip ends in " (Alt+U)"
    // where the modifier is written as Alt.
    const QString keys = QKeySequence(Qt::ALT | GetParam().key).toString(QKeySequence::NativeText);
    EXPECT_TRUE(button()->toolTip().endsWith(QStringLiteral(" (") + keys + QStringLiteral(")")))
        << button()->toolTip().toStdString();
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(button())->actionInterface();
    ASSERT_NE(actions, nullptr);
    // The list must hold this one binding and no other.
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{keys});
}

INSTANTIATE_TEST_SUITE_P(SpeedButtons, Shortcuts,
                         ::testing::Values(ShortcutCase{&TForm1::SpeedButton1, Qt::Key_U, "plus"},
                                           ShortcutCase{&TForm1::SpeedButton2, Qt::Key_D, "minus"},
                                           ShortcutCase{&TForm1::SpeedButton3, Qt::Key_O, "on"},
                                           ShortcutCase{&TForm1::SpeedButton4, Qt::Key_F, "of",
                                                        &TForm1::SpeedButton3},
                                           ShortcutCase{&TForm1::SpeedButton5, Qt::Key_M, "mute"},
                                           ShortcutCase{&TForm1::SpeedButton6, Qt::Key_P, "power"},
                                           ShortcutCase{&TForm1::SpeedButton7, Qt::Key_S, "scan"},
                                           ShortcutCase{&TForm1::SpeedButton8, Qt::Key_T, "stop",
                                                        &TForm1::SpeedButton7}),
                         [](const auto& info) { return std::string(info.param.name); });

class ShortcutsWhileTyping : public PanelTest {
protected:
    ShortcutsWhileTyping() { show(); }
};

// Alt with a letter must reach the button, not the field being typed into.
TEST_F(ShortcutsWhileTyping, TakeNoCharacterFromTheFieldWithTheFocus) {
    // The fields differ in type, so they are handled as QWidget and their text is read through the
    // "text" property.
    for (QWidget* field :
         std::initializer_list<QWidget*>{form->ComboBox1, form->Edit1, form->SpinEdit1}) {
        field->setFocus();
        // Read afresh for each field, because every press of the power button changes the tag.
        const int powerTag = form->SpeedButton6->tag();
        const QString before = field->property("text").toString();
        QTest::keyClick(field, Qt::Key_P, Qt::AltModifier);
        // The changed tag proves that the shortcut reached the button; without this wait, an
        // untouched field could just mean that the key went nowhere.
        ASSERT_TRUE(WaitUntil([&] { return form->SpeedButton6->tag() != powerTag; }, 2s))
            << field->objectName().toStdString();
        EXPECT_EQ(field->property("text").toString(), before) << field->objectName().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
}

} // namespace
