// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Player.h"

#include <QObject>
#include <QTimer>
#include <QVariantMap>
#include <chrono>
#include <functional>

namespace remote {

// Tells the desktop when the player's status or the station changes, whichever side changed
// it: the window's buttons, its keys, a screen reader or a command. A status change is told at
// once; the station at most once per spacing, the last one always, so that a band scan at a
// thousand steps a second costs the desktop a few updates a second.
class Announcer : public QObject {
    Q_OBJECT

public:
    // Receives the properties that changed, by their media-control names.
    using Sink = std::function<void(const QVariantMap& changed)>;

    Announcer(const Player& player, Sink sink,
              std::chrono::milliseconds spacing = std::chrono::milliseconds(250));

private:
    void statusMayHaveChanged();
    void tuningChanged();
    void tellMetadata();

    const Player& player_;
    Sink sink_;
    QString status_;
    QVariantMap metadata_;
    QTimer spacing_;
    bool pending_ = false;
};

} // namespace remote
