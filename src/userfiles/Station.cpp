// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Station.h"

namespace userfiles {

// Supplies the built-in list and two plain walks over a table, both in table order, so an index
// into the names is also the station's place.
StationTable BuiltInStations() {
    return {{QStringLiteral("Хит FM"), 10},
            {QStringLiteral("Мелодия"), 23},
            {QStringLiteral("Классик"), 58},
            {QStringLiteral("Русское"), 94},
            {QStringLiteral("Европа+"), 204}};
}

QStringList StationNames(const StationTable& table) {
    QStringList names;
    for (const Station& station : table)
        names << station.name;
    return names;
}

// Codes may repeat, and the lowest place wins. In the built-in list code 58 gives place 2, and
// code 11 gives nothing.
std::optional<int> StationOnCode(const StationTable& table, int code) {
    for (int i = 0; i < table.size(); ++i)
        if (table[i].code == code)
            return i;
    return std::nullopt;
}

} // namespace userfiles
