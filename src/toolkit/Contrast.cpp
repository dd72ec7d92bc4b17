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

QColor ReadableOn(const QColor& preferred, std::span<const QColor> backs, double aim) {
    const auto least = [&](const QColor& color) {
        double contrast = 21;
        for (const QColor& back : backs)
            contrast = std::min(contrast, ContrastRatio(color, back));
        return contrast;
    };
    QColor best = preferred.toRgb();
    double bestContrast = least(best);
    if (backs.empty() || bestContrast >= aim)
        return best;
    const bool lightBack = ContrastRatio(QColor(0, 0, 0), backs.front()) >=
                           ContrastRatio(QColor(255, 255, 255), backs.front());
    const QColor hsl = preferred.toHsl();
    const int step = lightBack ? -1 : 1;
    for (int lightness = hsl.lightness() + step; lightness >= 0 && lightness <= 255;
         lightness += step) {
        const QColor color = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).toRgb();
        const double contrast = least(color);
        if (contrast >= aim)
            return color;
        if (contrast > bestContrast) {
            best = color;
            bestContrast = contrast;
        }
    }
    return best;
}

} // namespace tk
