// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Event.h"

#include <QSlider>
#include <optional>

namespace tk {

// A horizontal slider with the track bar's events. Setting the position from code clamps it
// into the range; the same position raises nothing, a new one raises OnChange before the
// setter returns. Each of the user's scroll actions (a key, a click in the channel, a drag
// step, the release of the thumb) raises OnChange, even when the position stays; a press held
// in the channel raises it at each page and once more as the thumb reaches the pointer, and no
// more while held there. Any other change of the value (an assistive technology setting it)
// raises OnChange once.
class TrackBar : public QSlider {
    Q_OBJECT

public:
    explicit TrackBar(QWidget* parent);

    int position() const { return sliderPosition(); }
    void setPosition(int position);
    // The position as a window's definition gives it: clamped into the range, and nothing is
    // raised.
    void loadPosition(int position);

    // The thumb's extent across the channel, in pixels.
    int thumbLength() const { return thumbLength_; }
    void setThumbLength(int pixels);

    NotifyEvent onChange;

private:
    void userScrolled(int action);
    void raiseForUsersAction();
    void valueSet(int value);

    int thumbLength_ = 0;
    // Set while a change that raises OnChange by itself is under way.
    bool raisingElsewhere_ = false;
    // The position a user's action has already raised OnChange for.
    std::optional<int> actionRaisedFor_;
};

} // namespace tk
