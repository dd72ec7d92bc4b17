// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeedButtonAccessible.h"

#include "SpeedButton.h"

namespace tk {

// Presents a speed button to assistive technology, reading role, name and state from the live
// widget at each call. Whether the button is checkable, which a non-zero group index makes it,
// decides both its role and its actions. The action list also gates doAction and the key bindings,
// so a disabled button offers and does nothing.
SpeedButtonAccessible::SpeedButtonAccessible(SpeedButton* button)
    : QAccessibleWidget(button, QAccessible::PushButton) {}

QAccessible::Role SpeedButtonAccessible::role() const {
    return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::PushButton;
}

QString SpeedButtonAccessible::text(QAccessible::Text t) const {
    // A name set explicitly wins; the caption stands in only when there is none.
    if (t == QAccessible::Name && button()->accessibleName().isEmpty())
        return button()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State SpeedButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    return state;
}

QStringList SpeedButtonAccessible::actionNames() const {
    if (!button()->isEnabled())
        return {};
    if (button()->isCheckable())
        return {toggleAction(), pressAction()};
    return {pressAction()};
}

void SpeedButtonAccessible::doAction(const QString& name) {
    // click() runs nextCheckState, which latches this button and releases its group, then emits
    // clicked, which raises onClick. Toggling a latched button therefore leaves it down.
    if (actionNames().contains(name))
        button()->click();
}

QStringList SpeedButtonAccessible::keyBindingsForAction(const QString& name) const {
    if (!actionNames().contains(name) || button()->shortcut().isEmpty())
        return {};
    return {button()->shortcut().toString()};
}

QAccessibleInterface* SpeedButtonAccessible::factory(const QString& className, QObject* object) {
    if (className == QLatin1String(SpeedButton::staticMetaObject.className()) &&
        object->isWidgetType())
        return new SpeedButtonAccessible(static_cast<SpeedButton*>(object));
    return nullptr;
}

SpeedButton* SpeedButtonAccessible::button() const {
    return static_cast<SpeedButton*>(widget());
}

} // namespace tk
