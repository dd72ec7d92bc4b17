// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TriggerMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace traceview {

// Builds the menu for one lane and hands it back unshown, so the caller has to pop it up. A table
// pairs each edge with its text; a loop makes an action for each row, checks the one equal to
// `current` and ties its triggering to `chosen`. The actions and their group belong to the menu
// and go with it when it closes.
QMenu* NewTriggerMenu(const QString& laneName, TriggerEdge current,
                      const std::function<void(TriggerEdge)>& chosen, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("TraceTriggerMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setTitle(laneName);
    menu->setAccessibleName(
        QCoreApplication::translate("traceview", "Trigger of %1").arg(laneName));
    menu->addSection(laneName);
    // An action group is exclusive by default, so the actions behave as radio buttons: one checked
    // at a time.
    auto* group = new QActionGroup(menu);
    const std::pair<TriggerEdge, QString> items[] = {
        {TriggerEdge::None, QCoreApplication::translate("traceview", "&No trigger")},
        {TriggerEdge::Rising, QCoreApplication::translate("traceview", "Stop at a &rising edge")},
        {TriggerEdge::Falling, QCoreApplication::translate("traceview", "Stop at a &falling edge")},
        {TriggerEdge::Either, QCoreApplication::translate("traceview", "Stop at &either edge")},
    };
    for (const auto& [edge, text] : items) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(edge == current);
        group->addAction(action);
        // The function and the edge are captured by copy: the pick comes after this function has
        // returned, when the table and perhaps the caller's function are gone.
        QObject::connect(action, &QAction::triggered, menu,
                         [chosen, edge = edge] { chosen(edge); });
    }
    return menu;
}

} // namespace traceview
