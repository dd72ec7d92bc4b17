// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CarrierPin.h"
#include "Timer.h"

#include <QObject>
#include <cstdint>
#include <vector>

namespace tk {
class TrackBar;
}

// One pass over every code, 0 to 255, at the scan's speed: each code is tuned to with the
// tuning slider, as a user would, and the carrier pin is read after the step's wait. At the
// end, and when cancelled, the slider goes back to the code it was on.
class BandSweep : public QObject {
    Q_OBJECT

public:
    BandSweep(tk::TrackBar& tuning, std::int64_t stepMs, userfiles::CarrierPin carrier,
              QObject* parent);

    void start();
    // Does nothing once the sweep is over.
    void cancel();
    bool running() const { return timer_.enabled(); }

signals:
    // The code whose carrier pin was just read.
    void reached(int code);
    // The middle of each run of codes that showed a carrier.
    void finished(const std::vector<int>& middles);

private:
    void step();
    void stop();

    tk::TrackBar& tuning_;
    userfiles::CarrierPin carrier_;
    tk::Timer timer_;
    std::vector<bool> carrierOn_;
    int from_ = 0;
};
