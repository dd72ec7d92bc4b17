// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaneNameAccessible.h"

#include <QLabel>

namespace traceview {
namespace {

// Labels are tagged with this dynamic property, and the factory builds the special interface only
// for tagged ones. Its extra action emits the label's context menu signal, so whatever is
// connected to that serves assistive technology too.
constexpr char LaneNameProperty[] = "dorvikelLaneName";

} // namespace

LaneNameAccessible::LaneNameAccessible(QLabel* name)
    : QAccessibleWidget(name, QAccessible::StaticText) {}

QStringList LaneNameAccessible::actionNames() const {
    return QAccessibleWidget::actionNames() << showMenuAction();
}

void LaneNameAccessible::doAction(const QString& name) {
    if (name != showMenuAction()) {
        QAccessibleWidget::doAction(name);
        return;
    }
    QWidget* lane = widget();
    // The point is in the label's own coordinates: its left edge, halfway down.
    emit lane->customContextMenuRequested(QPoint(0, lane->height() / 2));
}

void LaneNameAccessible::describe(QLabel* name) {
    // A static's initializer runs once, so further labels don't install the factory again.
    static const bool accessible = (QAccessible::installFactory(LaneNameAccessible::factory), true);
    (void)accessible;
    name->setProperty(LaneNameProperty, true);
}

QAccessibleInterface* LaneNameAccessible::factory(const QString& className, QObject* object) {
    if (className == QLatin1String(QLabel::staticMetaObject.className()) &&
        object->property(LaneNameProperty).toBool())
        return new LaneNameAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

} // namespace traceview
