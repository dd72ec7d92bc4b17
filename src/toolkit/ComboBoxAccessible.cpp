// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComboBoxAccessible.h"

#include "ComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace tk {

ComboBoxAccessible::ComboBoxAccessible(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

QString ComboBoxAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return box()->accessibleName().isEmpty() ? box()->currentText() : box()->accessibleName();
    case QAccessible::Value:
        return box()->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State ComboBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = box()->view()->isVisible();
    state.editable = box()->isEditable();
    return state;
}

int ComboBoxAccessible::childCount() const {
    return static_cast<int>(parts().size());
}

QAccessibleInterface* ComboBoxAccessible::child(int index) const {
    const QList<QWidget*> all = parts();
    if (index < 0 || index >= all.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(all[index]);
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child ? static_cast<int>(parts().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
}

QStringList ComboBoxAccessible::actionNames() const {
    return {pressAction(), showMenuAction()};
}

void ComboBoxAccessible::doAction(const QString& name) {
    if (name != pressAction() && name != showMenuAction())
        return;
    if (box()->view()->isVisible())
        box()->hidePopup();
    else
        box()->showPopup();
}

QAccessibleInterface* ComboBoxAccessible::factory(const QString& className, QObject* object) {
    if (className == QLatin1String(ComboBox::staticMetaObject.className()) &&
        object->isWidgetType())
        return new ComboBoxAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

QComboBox* ComboBoxAccessible::box() const {
    return static_cast<QComboBox*>(widget());
}

QList<QWidget*> ComboBoxAccessible::parts() const {
    QList<QWidget*> all{box()->view()};
    if (box()->lineEdit())
        all << box()->lineEdit();
    return all;
}

} // namespace tk
