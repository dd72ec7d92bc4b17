// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrackBarStyle.h"

#include "TrackBar.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace tk {
namespace {

// Rows left free at the top of the bar.
constexpr int TopMargin = 1;

class ThumbLengthStyle : public QProxyStyle {
    Q_OBJECT

public:
    ThumbLengthStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
        setParent(qApp);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const TrackBar* bar = trackBarOf(option, widget);
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        if (!bar || !bar->thumbLength())
            return base;
        if (metric == PM_SliderControlThickness || metric == PM_SliderThickness)
            return bar->thumbLength();
        // Ticks take what the thumb leaves of the height, a pixel at least.
        if (metric == PM_SliderTickmarkOffset)
            return std::clamp(bar->height() - TopMargin - bar->thumbLength(), 1, base);
        return base;
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        const TrackBar* bar = trackBarOf(option, widget);
        if (control != CC_Slider || !bar || !bar->thumbLength() ||
            (part != SC_SliderHandle && part != SC_SliderGroove))
            return rect;
        // The thumb sits in a lane above the ticks, and the channel runs through its middle.
        const int ticks = pixelMetric(PM_SliderTickmarkOffset, option, widget);
        const int free = option->rect.height() - TopMargin - ticks - bar->thumbLength();
        const int laneTop = option->rect.top() + TopMargin + std::max(0, free / 2);
        if (part == SC_SliderHandle)
            rect.moveTop(laneTop);
        else
            rect.moveTop(laneTop + (bar->thumbLength() - rect.height()) / 2);
        return rect;
    }

private:
    // The style asks for some sizes with the option alone.
    static const TrackBar* trackBarOf(const QStyleOption* option, const QWidget* widget) {
        const QObject* asker = widget ? widget : (option ? option->styleObject : nullptr);
        return qobject_cast<const TrackBar*>(asker);
    }
};

} // namespace

QStyle* TrackBarStyle() {
    static QPointer<ThumbLengthStyle> style;
    if (!style)
        style = new ThumbLengthStyle;
    return style;
}

} // namespace tk

#include "TrackBarStyle.moc"
