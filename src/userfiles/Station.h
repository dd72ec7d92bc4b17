// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace userfiles {

// A station as the list names it and the tuning code the user's receiver needs for it.
struct Station {
    QString name;
    int code = 0;

    bool operator==(const Station&) const = default;
};

// The stations in the user's order: the station list's items, the codes its picks tune to.
using StationTable = QList<Station>;

// The list used when the user keeps none of their own (or theirs has a fault).
StationTable BuiltInStations();

QStringList StationNames(const StationTable& table);

// The place of the first station on this code.
std::optional<int> StationOnCode(const StationTable& table, int code);

} // namespace userfiles
