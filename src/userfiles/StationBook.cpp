// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StationBook.h"

#include "SharedFolder.h"
#include "StationFile.h"
#include "UserFileWords.h"

#include <utility>

namespace userfiles {

// Keeps two lists: the one in use, and the one the file held when last read or written. Readings
// and changes both pass through use(), which signals only a real difference. Problems go out
// through tell() and are closed by over(), so mended() follows only a problem that was told.
StationBook::StationBook(QObject* parent) : QObject(parent), table_(BuiltInStations()) {
    connect(&file_, &FollowedFile::changed, this, &StationBook::readFile);
}

void StationBook::useFile(const QString& path) {
    path_ = path;
    // Emitted directly and not through tell(): this warning is not something a good reading ends,
    // so it must not lead to mended().
    if (const QString shared = FolderOthersCanWrite(path); !shared.isEmpty())
        emit problem(Words::tr("The station list %1 is in %2, a folder other users can write: "
                               "they can change the list while the panel uses it, and a change "
                               "you make is refused where its name has become a link. For a "
                               "list only you can change, copy it into a folder of your own and "
                               "name the copy with --stations.")
                         .arg(path, shared));
    readFile();
}

void StationBook::change(const StationTable& table) {
    if (!editable())
        return;
    if (const std::optional<QString> failure = WriteStationFile(path_, table); !failure) {
        // Set at once, so that reading back the panel's own write finds nothing new. On a failure
        // it keeps the old list, and a later reading of the unchanged file does not throw away the
        // change held in the window.
        fileTable_ = table;
        over();
    } else
        tell(Words::tr("The station list could not be written to %1 (%2). The file is "
                       "as it was; the window keeps the change.")
                 .arg(path_, *failure));
    use(table);
    file_.follow(path_);
}

void StationBook::readFile() {
    const StationFileReading reading = ReadStationFile(path_);
    file_.follow(path_);
    const bool newFault = !reading.fault.isEmpty() && reading.fault != fault_;
    const bool wasFault = !fault_.isEmpty();
    fault_ = reading.fault;
    if (newFault) {
        tell(reading.fault + u'\n' +
             Words::tr("The stations in use stay as they are until the file is mended."));
        return;
    }
    // The same fault read again: it was told already, and the list in use stays.
    if (!fault_.isEmpty())
        return;
    // A change that could not be written is over once the file's own list is taken in.
    const bool takenIn = reading.table != fileTable_;
    if (takenIn) {
        fileTable_ = reading.table;
        // A file taken away reads as no list, which brings the built-in stations back.
        use(reading.table.value_or(BuiltInStations()));
    }
    // A file mended back to the very list it held before takes nothing in, yet its fault is over
    // all the same.
    if (takenIn || wasFault)
        over();
}

void StationBook::use(const StationTable& table) {
    if (table == table_)
        return;
    table_ = table;
    emit tableChanged();
}

void StationBook::tell(const QString& text) {
    told_ = true;
    emit problem(text);
}

void StationBook::over() {
    // The flag is cleared before the signal goes out, so one problem gives one mended() at most.
    if (std::exchange(told_, false))
        emit mended();
}

} // namespace userfiles
