// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsInUse.h"

namespace userfiles {

// Both the first reading and the file's change signal lead into readFile(), which replaces the
// settings in use only by a reading without a fault. A faulty reading touches the fault text
// alone, so settings() keeps the last good values.
SettingsInUse::SettingsInUse(QObject* parent) : QObject(parent) {
    connect(&file_, &FollowedFile::changed, this, [this] { readFile(false); });
}

void SettingsInUse::useFile(const QString& path) {
    path_ = path;
    readFile(true);
}

void SettingsInUse::readFile(bool first) {
    SettingsReading reading = ReadSettingsFile(path_);
    file_.follow(path_);
    if (!reading.fault.isEmpty()) {
        if (reading.fault != fault_) {
            fault_ = reading.fault;
            emit problem(fault_, first);
        }
        return;
    }
    // Noted before the clear: mended() is due after a fault even when the settings come back
    // unchanged.
    const bool wasFault = !fault_.isEmpty();
    fault_.clear();
    if (!(reading == settings_)) {
        settings_ = std::move(reading);
        emit settingsChanged();
    }
    if (wasFault)
        emit mended();
}

} // namespace userfiles
