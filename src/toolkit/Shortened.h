// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextDocument>

namespace tk {

// A message cut to the start a tooltip needs: a pasted text can make one very long.
inline QString Shortened(const QString& message) {
    constexpr int TooltipLength = 200;
    return message.size() <= TooltipLength ? message : message.left(TooltipLength) + u'…';
}

// A tooltip that shows the text as it is: Qt takes a tooltip that looks like markup for rich
// text, and a text the user typed or the system gave (a port text, a device path) must never
// load an image or change the type.
inline QString PlainToolTip(const QString& text) {
    return text.isEmpty() ? text : Qt::convertFromPlainText(Shortened(text), Qt::WhiteSpaceNormal);
}

} // namespace tk
