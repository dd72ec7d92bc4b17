// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Calibration.h"
#include "CarrierPin.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <span>

namespace userfiles {

// The receiver's settings as a person writes them in any editor, in UTF-8: one setting a line,
// "name = value"; comment lines start with '#'; blank lines are ignored. Each setting may be
// given once; SettingRows() lists them all.
struct SettingsReading {
    std::optional<CarrierPin> carrier;
    // The band in MHz: the codes are the bytes as the receiver gets them ("инв" applied).
    std::optional<Calibration> calibration;
    // "start = as left": the panel starts showing the receiver as the last run left it.
    bool startAsLeft = false;
    QString fault; // the file, the line and what is wrong; empty when none

    bool operator==(const SettingsReading&) const = default;
};

// One setting the file may hold. Adding a setting is adding its row, its field in
// SettingsReading and its line in docs/settings.example.
struct SettingRow {
    const char* name;    // before the '='
    const char* example; // a whole line a person may copy into the file
    // Takes the value (trimmed) into the reading; gives what is wrong, or an empty string.
    QString (*take)(const QString& value, SettingsReading& into);
};

std::span<const SettingRow> SettingRows();

// No file is no setting and no fault; any fault leaves no setting at all.
SettingsReading ReadSettingsFile(const QString& path);
SettingsReading ParseSettingsFile(const QByteArray& bytes, const QString& path);

// The file's bytes beside what they say, for a change that keeps every other line as it is.
struct SettingsText {
    QByteArray bytes;
    SettingsReading reading;
};
SettingsText ReadSettingsText(const QString& path);

} // namespace userfiles
