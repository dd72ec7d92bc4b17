// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserFiles.h"

#include "FileNotice.h"
#include "SettingsFile.h"
#include "SimulatedReceiver.h"
#include "StandardStreams.h"
#include "StationBook.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Ties the user's station list and settings to the window, telling each fault both on standard
// error and in a notice. The stations stay connected, so later changes of the table reach the
// simulated receiver's codes, while the settings are read once, during the call.
void tell(FileNotice& notice, const QString& text) {
    WriteText(stderr, QStringLiteral("dorvikel: ") + text + u'\n');
    notice.tell(text);
}

} // namespace

void UseUserStations(TForm1& form, const QString& path) {
    stations::StationBook& book = *form.Stations;
    QObject::connect(&book, &stations::StationBook::tableChanged, &form, [inUse = &book] {
        // A reference, so clearing and refilling changes the simulated receiver's own list and not
        // a copy.
        std::vector<int>& codes = io::SimulatedStationCodes();
        codes.clear();
        for (const stations::Station& station : inUse->table())
            codes.push_back(station.code);
    });
    auto* notice = new FileNotice(form);
    QObject::connect(&book, &stations::StationBook::problem, notice,
                     [notice](const QString& text) { tell(*notice, text); });
    QObject::connect(&book, &stations::StationBook::mended, notice, &FileNotice::mended);
    // Comes after the connections, so that whatever the book emits during this call is already
    // heard.
    book.useFile(path);
}

void UseUserSettings(TForm1& form, const QString& path) {
    const stations::SettingsReading reading = stations::ReadSettingsFile(path);
    if (!reading.fault.isEmpty())
        tell(*new FileNotice(form),
             reading.fault + u'\n' +
                 QCoreApplication::translate("UserFiles", "Scan goes on over every code as without "
                                                          "the file until it is mended."));
    // Reached after a fault too: the window then takes whatever carrier the reading holds.
    form.Carrier = reading.carrier;
    if (reading.startAsLeft)
        form.showReceiverAsLeft();
}
