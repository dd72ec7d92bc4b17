// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Station.h"

#include <QMenu>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class QCheckBox;
class QInputDialog;
namespace userfiles {
class CalibrationInUse;
class StationBook;
} // namespace userfiles
namespace tk {
class ComboBox;
class Gauge;
class TrackBar;
} // namespace tk

// The station list's context menu, opened by the right mouse button, the Menu key or
// Shift+F10 on the list: saves the tuning code as a station (asking its name), renames,
// removes and moves the station the list shows, and gives it its frequency in MHz (a point of
// the calibration, in the settings file). Each change goes to the station file at once;
// while the file has a fault, the menu says so and changes nothing. The station removed last
// can be put back at its place until the list changes again.
class StationMenu : public QObject {
    Q_OBJECT

public:
    // The tuning's slider, gauge and inversion: the code to save, the frequency of the byte
    // sent, and the byte a station's code sends.
    struct Tuning {
        const tk::TrackBar& slider;
        const tk::Gauge& gauge;
        const QCheckBox& inversion;
    };

    StationMenu(tk::ComboBox& list, Tuning tuning, userfiles::StationBook& book,
                userfiles::CalibrationInUse& calibration);

    QMenu& menu() { return menu_; }

    // What the menu offers for the band beside the list: a seek up (1) or down (-1), and the
    // sweep that finds the stations, which needs the carrier pin.
    struct BandActions {
        std::function<void(int direction)> seek;
        std::function<void()> findStations;
        std::function<bool()> canFind;
    };
    void offerBand(BandActions actions) { band_ = std::move(actions); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The name and the place the station being renamed now has (-1 for a new station).
    using NameUse = std::function<void(const QString& name, int place)>;

    void open(const QPoint& at);
    void saveCode(int code);
    void rename(const userfiles::Station& station);
    void remove(const userfiles::Station& station);
    void undoRemove();
    void move(const userfiles::Station& station, int by);
    // Asks the station's frequency and makes it a point of the calibration, for the byte its
    // code sends now; a text that is no frequency is asked for again, with what is wrong.
    void giveFrequency(const userfiles::Station& station, const QString& typed = {},
                       const QString& fault = {}); // Asks for a name without blocking the panel; a
                                                   // name with a fault is asked for again,
    // with what is wrong with it. `own` is the station being renamed, if one is.
    void askName(const QString& title, const QString& prompt, const QString& name,
                 const std::optional<userfiles::Station>& own, const NameUse& use);
    // Whether the list can be changed now; says why not.
    bool changeable() const;
    // Where the station an action was chosen for is now, found again by its name and code:
    // the file may have changed since the menu opened. Says so when it is no longer there.
    std::optional<int> placeNow(const userfiles::Station& station) const;
    void showChange(int current);

    tk::ComboBox& list_;
    Tuning tuning_;
    userfiles::StationBook& book_;
    userfiles::CalibrationInUse& calibration_;
    QMenu menu_;
    BandActions band_;
    // The station removed last and its place, while the list is as the removal left it.
    std::optional<std::pair<userfiles::Station, int>> removed_;
};
