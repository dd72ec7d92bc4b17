// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace tk {

class Gauge;

// The gauge as assistive technology sees it: a progress bar with its value and range, read
// only, as Qt's own progress bar is.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(Gauge* gauge);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 0; }

    // Lets Qt's accessibility find this interface for every gauge.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

private:
    Gauge* gauge() const;
};

} // namespace tk
