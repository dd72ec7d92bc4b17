// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BusObject.h"
#include "Player.h"
#include "PowerAndMute.h"

#include <QDBusAbstractAdaptor>
#include <QStringList>

namespace remote {

// The command line's commands, as the running panel takes them from a second start.
class PanelAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.dorvikel.dorvikel.Panel")
    Q_PROPERTY(QStringList Stations READ stations)
    // The frequency in MHz of the byte last sent; 0 where the calibration does not know it
    // (none is set, or the byte lies beyond its points).
    Q_PROPERTY(double Frequency READ frequency)

public:
    PanelAdaptor(BusObject* object, const Player& player);

    QStringList stations() const { return player_.stationNames(); }
    double frequency() const;

public slots:
    void Tune(int code);
    // The code whose byte the calibration puts nearest; replies with that code and the
    // frequency of the byte it sends, in MHz.
    void TuneFrequency(double megahertz, int& code, double& tuned);
    void PickStation(const QString& nameOrPlace);
    // "up" or "down": Scan, or Shift+Scan; with a carrier pin a seek to the next station.
    void Seek(const QString& direction);
    void SetPower(bool on) { powerAndMute_.setPower(on); }
    void SetMute(bool on) { powerAndMute_.setMute(on); }
    // Raise, with the activation token of the second start that asks (empty: none).
    void Activate(const QString& token);

private:
    BusObject& object_;
    const Player& player_;
    PowerAndMute powerAndMute_;
};

} // namespace remote
