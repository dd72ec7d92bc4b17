// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GaugeAccessible.h"

#include "Gauge.h"

namespace tk {

// Reports a gauge to assistive technology by reading the live widget at every call, so no copy of
// its value or range can go stale. Qt obtains the object from the factory and reaches the numbers
// through interface_cast.
GaugeAccessible::GaugeAccessible(Gauge* gauge)
    : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

void* GaugeAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast must be explicit: with two base classes, the value interface need not start at this
    // object's own address.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString GaugeAccessible::text(QAccessible::Text t) const {
    // The raw progress, not percentDone(): 50 in a range of 0 to 200 reads "50".
    if (t == QAccessible::Value)
        return QString::number(gauge()->progress());
    return QAccessibleWidget::text(t);
}

QVariant GaugeAccessible::currentValue() const {
    return gauge()->progress();
}

QVariant GaugeAccessible::maximumValue() const {
    return gauge()->maxValue();
}

QVariant GaugeAccessible::minimumValue() const {
    return gauge()->minValue();
}

QAccessibleInterface* GaugeAccessible::factory(const QString& className, QObject* object) {
    if (className == QLatin1String(Gauge::staticMetaObject.className()) && object->isWidgetType())
        return new GaugeAccessible(static_cast<Gauge*>(object));
    return nullptr;
}

Gauge* GaugeAccessible::gauge() const {
    return static_cast<Gauge*>(widget());
}

} // namespace tk
