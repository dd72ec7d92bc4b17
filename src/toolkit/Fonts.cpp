// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace tk {
namespace {

// fontconfig would answer for a missing "MS Sans Serif" with a wider face, so the first family
// really installed is named alone. PT Sans, made for Cyrillic, fits every caption into the
// size the window gives it at 11 px; Liberation Sans is a little wider.
QString sansSerifFamily() {
    static const QString chosen = [] {
        for (const char* family : {"MS Sans Serif", "PT Sans", "Liberation Sans", "Arial"})
            if (QFontDatabase::hasFamily(QString::fromLatin1(family)))
                return QString::fromLatin1(family);
        return QStringLiteral("Sans Serif");
    }();
    return chosen;
}

} // namespace

QFont SansSerif(int pixelHeight, bool bold) {
    QFont font(sansSerifFamily());
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace tk
