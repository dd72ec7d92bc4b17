// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VisibleText.h"

namespace tk {

namespace {

// Makes text safe to read on screen by spelling out characters that would not show. Visible walks
// the UTF-16 units, joins surrogate pairs into one code point and lets unseen judge it by its
// Unicode category. It then copies the original units or appends the backslash form from escape.
bool unseen(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString escape(char32_t c) {
    switch (c) {
    case 0:
        return QStringLiteral("\\0");
    case u'\t':
        return QStringLiteral("\\t");
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    default:
        break;
    }
    if (c < 0x80)
        return QStringLiteral("\\x") + QString::number(c, 16).rightJustified(2, u'0');
    if (c <= 0xFFFF)
        return QStringLiteral("\\u") + QString::number(c, 16).rightJustified(4, u'0');
    return QStringLiteral("\\U") + QString::number(c, 16).rightJustified(8, u'0');
}

} // namespace

QString Visible(QStringView text, LineBreaks lineBreaks) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        char32_t c = unit.unicode();
        // A surrogate without its partner stays a single unit, which unseen reports, so it is
        // escaped.
        const bool pair =
            unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair)
            c = QChar::surrogateToUcs4(unit, text[i + 1]);
        if (!unseen(c) || (c == u'\n' && lineBreaks == LineBreaks::Kept))
            shown += pair ? text.mid(i, 2) : text.mid(i, 1);
        else
            shown += escape(c);
        // The low surrogate has been handled with its partner.
        if (pair)
            ++i;
    }
    return shown;
}

} // namespace tk
