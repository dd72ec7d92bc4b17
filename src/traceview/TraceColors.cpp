// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceColors.h"

#include "Contrast.h"

#include <QPalette>
#include <array>
#include <cmath>

namespace traceview {
namespace {

// As chosen for a light palette.
const QColor LevelColor(0, 110, 0);
// The monitor's lanes are green; what the panel sent is drawn in another colour, so the two are
// never taken for each other.
const QColor SentColor(150, 70, 0);
const QColor PortMarkColor(0, 70, 200);
const QColor MeasureColor(200, 0, 120);
const QColor TriggerColor(220, 110, 0);
// Unknown stretches are a plain pale band: a patterned brush costs the raster engine a
// hundred times as much, enough to slow the monitor.
const QColor UnknownColor(250, 210, 210);
constexpr int SelectedTintAlpha = 40;
// How far another port's stretch stands from both lanes' backgrounds: as far as the light
// palette's grey does, plainly a region of its own yet a background its label reads on.
constexpr double OtherPortApart = 1.25;
// A little above each minimum: the painter rounds a tinted background's channels its own way.
constexpr double Margin = 0.05;
constexpr double LineAim = tk::GraphicContrast + Margin;
constexpr double TextAim = tk::ReadableContrast + Margin;

QColor halfway(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

QColor over(const QColor& back, const QColor& tint) {
    const auto channel = [&](int b, int t) {
        return b + static_cast<int>(std::lround((t - b) * tint.alphaF()));
    };
    return QColor(channel(back.red(), tint.red()), channel(back.green(), tint.green()),
                  channel(back.blue(), tint.blue()));
}

} // namespace

TraceColors TraceColorsFor(const QPalette& palette) {
    TraceColors colors;
    const QColor base = palette.color(QPalette::Base);
    const QColor alternate = palette.color(QPalette::AlternateBase);
    colors.selectedTint = palette.color(QPalette::Highlight);
    colors.selectedTint.setAlpha(SelectedTintAlpha);
    const std::array<QColor, 2> plain{base, alternate};
    // Halfway from the background to the palette's mid tone where that stands apart enough.
    colors.otherPort =
        tk::ReadableOn(halfway(base, palette.color(QPalette::Mid)), plain, OtherPortApart);
    colors.otherPortText = tk::TextColorOn(colors.otherPort, palette.color(QPalette::Text));
    const std::array<QColor, 4> lanes{base, alternate, over(base, colors.selectedTint),
                                      over(alternate, colors.selectedTint)};
    const std::array<QColor, 5> marked{lanes[0], lanes[1], lanes[2], lanes[3], colors.otherPort};
    colors.level = tk::ReadableOn(LevelColor, lanes, LineAim);
    colors.sent = tk::ReadableOn(SentColor, std::array<QColor, 1>{base}, LineAim);
    colors.portMark = tk::ReadableOn(PortMarkColor, marked, LineAim);
    colors.portMarkText = tk::ReadableOn(PortMarkColor, marked, TextAim);
    colors.measure = tk::ReadableOn(MeasureColor, marked, LineAim);
    colors.measureText = tk::ReadableOn(MeasureColor, marked, TextAim);
    colors.trigger = tk::ReadableOn(TriggerColor, marked, LineAim);
    colors.triggerText = tk::ReadableOn(TriggerColor, marked, TextAim);
    colors.unknown = UnknownColor;
    return colors;
}

} // namespace traceview
