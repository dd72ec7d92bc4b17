// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StationNames.h"

#include "UserFileWords.h"

namespace userfiles {

namespace {

// Checks a station's name in turn for being empty, too long, holding an unwanted character or
// repeating another name, and gives only the first fault found. The direction marks are listed by
// range because Unicode classes them as format characters, not control characters.
bool controlCharacter(char32_t c) {
    const bool directionOverride = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    return QChar::category(c) == QChar::Other_Control || directionOverride;
}

} // namespace

std::optional<QString> NameFault(const QString& name, const StationTable& table, int except) {
    if (name.trimmed().isEmpty())
        return Words::tr("the station's name is empty");
    // Counted in whole code points: a character outside the basic plane is two QChars but one
    // here.
    const QList<uint> characters = name.toUcs4();
    if (characters.size() > LongestName)
        return Words::tr("the name is %1 characters long; at most %2 are allowed")
            .arg(QString::number(characters.size()), QString::number(LongestName));
    for (const uint c : characters)
        if (controlCharacter(c))
            return Words::tr("the name holds a control character (U+%1)")
                .arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'));
    // The default of -1 matches no place, so all names are compared. A rename passes its own
    // place, or changing only the case of a name would clash with itself.
    for (int i = 0; i < table.size(); ++i)
        if (i != except && table[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return Words::tr("a station named '%1' is already in the list").arg(table[i].name);
    return std::nullopt;
}

} // namespace userfiles
