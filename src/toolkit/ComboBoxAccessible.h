// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace tk {

// A combo box as assistive technology sees it: named for what it is for, as every other
// control is, with its current text as its value (Qt's own interface gives the current text
// as the name on Linux); its list and, when editable, its text field as children; Press opens
// or closes the list.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox* box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;

    // Lets Qt's accessibility find this interface for every combo box of the toolkit.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

private:
    QComboBox* box() const;
    QList<QWidget*> parts() const;
};

} // namespace tk
