// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Station.h"

#include <QString>
#include <optional>

namespace userfiles {

// The list drops down in full and --station takes a place in it: a hundred is more stations
// than an FM band holds in any one city, and still a list a person picks from.
inline constexpr int MostStations = 100;
// The station list is 93 pixels wide and the log 204: forty characters already scroll in
// both, and a name is a station's name, not a note.
inline constexpr int LongestName = 40;

// What is wrong with a name for a station beside the others in the table (the one at place
// `except` aside, for a rename), or nothing: a name is not empty, at most LongestName
// characters, holds no control character (nor a direction override, which would turn the log
// line around it), and is not another station's name ignoring case.
std::optional<QString> NameFault(const QString& name, const StationTable& table, int except = -1);

} // namespace userfiles
