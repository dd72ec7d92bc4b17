// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace traceview {

// A lane's name as assistive technology sees it: its text, with the level as its description,
// and the action that opens the lane's trigger menu, as a right click on it does.
class LaneNameAccessible : public QAccessibleWidget {
public:
    explicit LaneNameAccessible(QLabel* name);

    QStringList actionNames() const override;
    void doAction(const QString& name) override;

    // Marks the label as a lane's name, so that Qt's accessibility finds this interface for it.
    static void describe(QLabel* name);
    static QAccessibleInterface* factory(const QString& className, QObject* object);
};

} // namespace traceview
