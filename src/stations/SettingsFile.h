// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CarrierPin.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace stations {

// The receiver's settings as a person writes them in any editor, in UTF-8: one setting a line,
// "name = value"; comment lines start with '#'; blank lines are ignored. The one setting is
// "carrier = pin N high" (or low): N a status pin, 10, 11, 12, 13 or 15.
struct SettingsReading {
    std::optional<CarrierPin> carrier;
    QString fault; // the file, the line and what is wrong; empty when none

    bool operator==(const SettingsReading&) const = default;
};

// No file is no setting and no fault; any fault leaves no setting at all.
SettingsReading ReadSettingsFile(const QString& path);
SettingsReading ParseSettingsFile(const QByteArray& bytes, const QString& path);

} // namespace stations
