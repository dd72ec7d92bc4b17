#pragma once

#include <QString>

namespace tk {

// A message cut to the start a tooltip needs: a pasted text can make one very long.
inline QString Shortened(const QString& message) {
    constexpr int TooltipLength = 200;
    return message.size() <= TooltipLength ? message : message.left(TooltipLength) + u'…';
}

} // namespace tk
