// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CarrierPin.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <vector>

class BandSweep;
class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
namespace userfiles {
class StationBook;
}
namespace tk {
class TrackBar;
}

// "Find stations...": sweeps the band once for carriers, shows the code reached, and lists the
// middle of each carrier's run of codes as a station to add, ticked and named for its frequency
// (or its code where none is known);
// the user unticks and renames, and the ticked ones go into the station list (in place of the
// built-in stations while the user keeps no list of their own). Closing it cancels the sweep.
class FindStationsDialog : public QDialog {
    Q_OBJECT

public:
    // The frequency a station found on a code is named for until the user names it; empty
    // where it is not known.
    using Naming = std::function<QString(int code)>;

    FindStationsDialog(QWidget& window, tk::TrackBar& tuning, std::int64_t stepMs,
                       userfiles::CarrierPin carrier, userfiles::StationBook& book, Naming naming);

private:
    void showFound(const std::vector<int>& middles);
    QString nameFor(int code) const;
    void add();
    void say(const QString& text);

    userfiles::StationBook& book_;
    Naming naming_;
    BandSweep* sweep_;
    QLabel* says_;
    QProgressBar* progress_;
    QTableWidget* found_;
    QDialogButtonBox* buttons_;
    QPushButton* add_ = nullptr;
};
