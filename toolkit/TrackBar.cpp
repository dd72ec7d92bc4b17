#include "TrackBar.h"

#include <algorithm>

namespace tk {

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
    if (position == sliderPosition())
        return;
    setValue(position);
    Raise(onChange, this);
}

void TrackBar::userScrolled() {
    RaiseFromEventLoop(onChange, this);
}

} // namespace tk
