// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrackBar.h"

#include "TrackBarStyle.h"

#include <QSignalBlocker>
#include <algorithm>

namespace tk {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::TicksBelow);
    setSingleStep(1);
    setPageStep(2);
    // actionTriggered comes once the action has moved the thumb, changed or not.
    connect(this, &QAbstractSlider::actionTriggered, this, &TrackBar::userScrolled);
    connect(this, &QAbstractSlider::sliderReleased, this, &TrackBar::raiseForUsersAction);
    connect(this, &QAbstractSlider::valueChanged, this, &TrackBar::valueSet);
}

void TrackBar::setPosition(int position) {
    position = std::clamp(position, minimum(), maximum());
    if (position == sliderPosition())
        return;
    raisingElsewhere_ = true;
    setValue(position);
    raisingElsewhere_ = false;
    Raise(onChange, this);
}

void TrackBar::loadPosition(int position) {
    const QSignalBlocker quiet(this);
    setValue(std::clamp(position, minimum(), maximum()));
}

void TrackBar::setThumbLength(int pixels) {
    thumbLength_ = pixels;
    setStyle(TrackBarStyle());
    updateGeometry();
    update();
}

void TrackBar::userScrolled(int action) {
    // A press held in the channel goes on repeating "no action" once the thumb has reached the
    // pointer: nothing moved, so nothing is raised.
    if (action == SliderNoAction)
        return;
    raiseForUsersAction();
}

void TrackBar::raiseForUsersAction() {
    // The action's own change of value follows this signal; it must not raise a second event.
    actionRaisedFor_ = sliderPosition();
    RaiseFromEventLoop(onChange, this);
}

void TrackBar::valueSet(int value) {
    const bool raised = raisingElsewhere_ || actionRaisedFor_ == value;
    actionRaisedFor_.reset();
    if (!raised)
        RaiseFromEventLoop(onChange, this);
}

} // namespace tk
