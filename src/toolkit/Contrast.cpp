// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace tk {
namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextColorOn(const QColor& back, const QColor& preferred) {
    if (ContrastRatio(preferred, back) >= ReadableContrast)
        return preferred;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return ContrastRatio(black, back) >= ContrastRatio(white, back) ? black : white;
}

QColor AlertRedOn(const QColor& back) {
    // Beyond the minimum: a small font's strokes are thinner than a pixel and only blend in.
    constexpr double Aim = ReadableContrast + 0.5;
    // Black and white are the ends of the two ways; one of them always reads.
    const bool lightBack =
        ContrastRatio(QColor(0, 0, 0), back) >= ContrastRatio(QColor(255, 255, 255), back);
    for (int step = 0; step <= 0xc0; ++step) {
        const QColor red = lightBack
                               ? QColor(0xc0 - step, 0, 0)
                               : QColor(0xff, std::min(step * 2, 0xff), std::min(step * 2, 0xff));
        if (ContrastRatio(red, back) >= Aim)
            return red;
    }
    return lightBack ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

} // namespace tk
