// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BandSweep.h"

#include "CarrierRuns.h"
#include "TrackBar.h"
#include "io.h"

namespace {

// Steps the tuning through codes 0 to 255 on a timer, notes at each tick whether the carrier
// shows, and at the end reports the middles of the runs found.
constexpr int Codes = 256;

} // namespace

BandSweep::BandSweep(tk::TrackBar& tuning, std::int64_t stepMs, userfiles::CarrierPin carrier,
                     QObject* parent)
    : QObject(parent), tuning_(tuning), carrier_(carrier), timer_(this) {
    timer_.setEnabled(false);
    timer_.setInterval(stepMs);
    timer_.onTimer = [this](QObject*) { step(); };
}

void BandSweep::start() {
    from_ = tuning_.position();
    carrierOn_.clear();
    tuning_.setPosition(0);
    timer_.setEnabled(true);
}

void BandSweep::cancel() {
    if (running())
        stop();
}

void BandSweep::step() {
    // Read before the tuning moves on, so the reading belongs to the position set one interval
    // earlier. The first reading makes the size 1 and so the code 0.
    carrierOn_.push_back(carrier_.shows(io::InPort(io::StatusPort)));
    const int code = static_cast<int>(carrierOn_.size()) - 1;
    emit reached(code);
    if (code + 1 < Codes) {
        tuning_.setPosition(code + 1);
        return;
    }
    // Stops first, so that `finished` is emitted with the timer off and the old tuning restored.
    stop();
    emit finished(CarrierRunMiddles(carrierOn_));
}

void BandSweep::stop() {
    timer_.setEnabled(false);
    tuning_.setPosition(from_);
}
