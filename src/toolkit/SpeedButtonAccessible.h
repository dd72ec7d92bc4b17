// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace tk {

class SpeedButton;

// A speed button as assistive technology sees it: a push button, or a check box when it
// latches in a group. Every action it offers acts as a click, as the mouse's does, so the
// handler runs and a latched group keeps exactly one button down; Qt's own interface toggles a
// checkable button without a click, which left two buttons of a group down and raised no
// OnClick.
class SpeedButtonAccessible : public QAccessibleWidget {
public:
    explicit SpeedButtonAccessible(SpeedButton* button);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

    // Lets Qt's accessibility find this interface for every speed button of the toolkit.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

private:
    SpeedButton* button() const;
};

} // namespace tk
