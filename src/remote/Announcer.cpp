// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include "CalibrationInUse.h"
#include "SpeedButton.h"
#include "TrackBar.h"

namespace remote {

Announcer::Announcer(const Player& player, Sink sink, std::chrono::milliseconds spacing)
    : player_(player), sink_(std::move(sink)), status_(player.statusName()),
      metadata_(player.metadata()) {
    spacing_.setSingleShot(true);
    spacing_.setInterval(spacing);
    connect(&spacing_, &QTimer::timeout, this, [this] {
        if (pending_)
            tellMetadata();
    });
    // Connected after the window's own handlers, so these come once a click has done its work.
    const Controls& controls = player.controls();
    for (tk::SpeedButton* button : {&controls.powerButton(), &controls.muteButton()})
        connect(button, &QAbstractButton::clicked, this, &Announcer::statusMayHaveChanged);
    connect(&controls.tuning(), &QAbstractSlider::valueChanged, this, &Announcer::tuningChanged);
    // A new calibration gives the same code another frequency.
    connect(&controls.calibrationInUse(), &userfiles::CalibrationInUse::changed, this,
            &Announcer::tuningChanged);
}

void Announcer::statusMayHaveChanged() {
    const QString status = player_.statusName();
    if (status == status_)
        return;
    status_ = status;
    sink_({{QStringLiteral("PlaybackStatus"), status}});
}

void Announcer::tuningChanged() {
    if (spacing_.isActive())
        pending_ = true;
    else
        tellMetadata();
}

void Announcer::tellMetadata() {
    pending_ = false;
    const QVariantMap metadata = player_.metadata();
    if (metadata == metadata_)
        return;
    metadata_ = metadata;
    sink_({{QStringLiteral("Metadata"), metadata}});
    spacing_.start();
}

} // namespace remote
