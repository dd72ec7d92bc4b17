#pragma once

#include "Event.h"

#include <QSlider>

namespace tk {

// A horizontal slider with the track bar's events. Setting the position from code clamps it
// into the range; the same position raises nothing, a new one raises OnChange before the
// setter returns. Each of the user's scroll actions (a key, a click in the channel, a drag
// step, the release of the thumb) raises OnChange, even when the position stays.
class TrackBar : public QSlider {
public:
    explicit TrackBar(QWidget* parent);

    int position() const { return sliderPosition(); }
    void setPosition(int position);

    // The thumb's extent across the channel, in pixels.
    int thumbLength() const { return thumbLength_; }
    void setThumbLength(int pixels);

    NotifyEvent onChange;

private:
    void userScrolled();

    int thumbLength_ = 0;
};

} // namespace tk
