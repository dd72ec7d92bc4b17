// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserFilesToWindow.h"

#include "CalibrationInUse.h"
#include "FileNotice.h"
#include "SettingsInUse.h"
#include "SimulatedReceiver.h"
#include "StandardStreams.h"
#include "StationBook.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Connects the user's station list and settings to the window by signals, so that a change in
// either is passed on for as long as the window lives. Both functions make their connections first
// and name the file last, and both send faults through one helper to standard error and to a
// notice. The station table feeds the simulated receiver's codes; the settings feed the carrier
// and the calibration.
void tell(FileNotice& notice, const QString& text) {
    WriteText(stderr, QStringLiteral("dorvikel: ") + text + u'\n');
    notice.tell(text);
}

} // namespace

void UseUserStations(TForm1& form, const QString& path) {
    userfiles::StationBook& book = *form.Stations;
    QObject::connect(&book, &userfiles::StationBook::tableChanged, &form, [inUse = &book] {
        // A reference, so the simulated receiver's own list is emptied and refilled, and codes
        // gone from the table do not linger.
        std::vector<int>& codes = io::SimulatedStationCodes();
        codes.clear();
        for (const userfiles::Station& station : inUse->table())
            codes.push_back(station.code);
    });
    auto* notice = new FileNotice(form);
    QObject::connect(&book, &userfiles::StationBook::problem, notice,
                     [notice](const QString& text) { tell(*notice, text); });
    QObject::connect(&book, &userfiles::StationBook::mended, notice, &FileNotice::mended);
    book.useFile(path);
}

void UseUserSettings(TForm1& form, const QString& path) {
    // Made on the heap with the form as its parent, since the connections below use it long after
    // this function has returned.
    auto* settings = new userfiles::SettingsInUse(&form);
    settings->setObjectName(QStringLiteral("Settings"));
    QObject::connect(settings, &userfiles::SettingsInUse::settingsChanged, &form,
                     [&form, settings] {
                         form.Carrier = settings->settings().carrier;
                         form.Calibration->use(settings->settings().calibration);
                     });
    form.Calibration->keepIn(path);
    auto* notice = new FileNotice(form);
    QObject::connect(
        settings, &userfiles::SettingsInUse::problem, notice,
        [notice](const QString& fault, bool first) {
            // `first` chooses the second sentence: true says the scan runs as without a file,
            // false that the settings already in use stay.
            tell(*notice,
                 fault + u'\n' +
                     (first ? QCoreApplication::translate("UserFilesToWindow",
                                                          "Scan goes on over every code as "
                                                          "without the file until it is mended.")
                            : QCoreApplication::translate("UserFilesToWindow",
                                                          "The settings in use stay as they are "
                                                          "until the file is mended.")));
        });
    QObject::connect(settings, &userfiles::SettingsInUse::mended, notice, &FileNotice::mended);
    // After the connections, so that signals emitted during the call are heard, and before the
    // check below, which needs the settings this call has read.
    settings->useFile(path);
    // A way to start: what the file says at start, whatever it says later.
    if (settings->settings().startAsLeft)
        form.showReceiverAsLeft();
}
