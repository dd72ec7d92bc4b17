/*
 * Raises onChange when code or the user moves a slider, and gives each bar its own thumb length.
 * The user's actions go through RaiseFromEventLoop, while setPosition uses Raise, so a handler's
 * error reaches its caller. setThumbLength puts the bar on a shared proxy style that asks the bar
 * for its length.
 */
#include "TrackBar.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace tk {
namespace {

// The application's style, with each track bar's own thumb length.
class TrackBarStyle : public QProxyStyle {
public:
    // A new instance of the application's style, because QProxyStyle takes ownership of the style
    // it is given.
    TrackBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
        setParent(qApp);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // The style asks for the handle's size with the option alone.
        const QObject* asker = widget ? widget : (option ? option->styleObject : nullptr);
        const auto* bar = dynamic_cast<const TrackBar*>(asker);
        const bool thumb = metric == PM_SliderControlThickness || metric == PM_SliderThickness;
        // A length of 0 means none was set, and the style's own size applies.
        if (thumb && bar && bar->thumbLength())
            return bar->thumbLength();
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// setStyle takes no ownership, so one instance serves the bars. It is deleted with the
// application, and the QPointer then turns null, so a later call makes a new one.
QStyle* trackBarStyle() {
    static QPointer<TrackBarStyle> style;
    if (!style)
        style = new TrackBarStyle;
    return style;
}

} // namespace

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::TicksBelow);
    setSingleStep(1);
    setPageStep(2);
    // actionTriggered comes once the action has moved the thumb, changed or not.
    connect(this, &QAbstractSlider::actionTriggered, this, &TrackBar::userScrolled);
    connect(this, &QAbstractSlider::sliderReleased, this, &TrackBar::userScrolled);
}

void TrackBar::setPosition(int position) {
    position = std::clamp(position, minimum(), maximum());
    // Compared after clamping: at 10 in a range of 0 to 10, asking for 15 raises nothing.
    if (position == sliderPosition())
        return;
    setValue(position);
    Raise(onChange, this);
}

void TrackBar::setThumbLength(int pixels) {
    thumbLength_ = pixels;
    setStyle(trackBarStyle());
    // The size hint depends on the thumb's thickness, so the layout must ask again.
    updateGeometry();
    update();
}

void TrackBar::userScrolled() {
    RaiseFromEventLoop(onChange, this);
}

} // namespace tk
