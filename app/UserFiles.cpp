/*
 * Connects the user's station list and settings to the window, and sends the faults of both
 * through tell(), to standard error at once and to a notice from the event loop.
 */
#include "UserFiles.h"

#include "AccessNotice.h"
#include "SettingsFile.h"
#include "SimulatedReceiver.h"
#include "StandardStreams.h"
#include "StationBook.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace {

void tell(TForm1& form, const QString& text) {
    // With the form as context, the delayed call is dropped if the form is destroyed first; the
    // text is captured by copy because the caller's may be gone by then.
    WriteText(stderr, QStringLiteral("dorvikel: ") + text + u'\n');
    // Once the window shows: a notice told before it would have nowhere to stand.
    QTimer::singleShot(0, &form, [&form, text] { ShowAccessNotice(&form, text); });
}

} // namespace

void UseUserStations(TForm1& form, const QString& path) {
    stations::StationBook& book = *form.Stations;
    QObject::connect(&book, &stations::StationBook::tableChanged, &form, [inUse = &book] {
        // The simulated band's own list is rebuilt whole, so a station taken out of the table
        // leaves the band too.
        std::vector<int>& codes = io::SimulatedStationCodes();
        codes.clear();
        for (const stations::Station& station : inUse->table())
            codes.push_back(station.code);
    });
    QObject::connect(&book, &stations::StationBook::problem, &form,
                     [&form](const QString& text) { tell(form, text); });
    // Comes after both connections, so that a change or problem signalled while the file is first
    // read is not missed.
    book.useFile(path);
}

void UseUserSettings(TForm1& form, const QString& path) {
    const stations::SettingsReading reading = stations::ReadSettingsFile(path);
    if (!reading.fault.isEmpty())
        tell(form,
             reading.fault + u'\n' +
                 QCoreApplication::translate("UserFiles", "Scan goes on over every code as without "
                                                          "the file until it is mended."));
    form.Carrier = reading.carrier;
}
