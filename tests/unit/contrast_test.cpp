// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest colour of a hue that reads on a set of backgrounds.
#include "Contrast.h"

#include <QColor>
#include <gtest/gtest.h>
#include <vector>

namespace {

double Least(const QColor& color, const std::vector<QColor>& backs) {
    double least = 21;
    for (const QColor& back : backs)
        least = std::min(least, tk::ContrastRatio(color, back));
    return least;
}

// Kept where it reads; else moved by lightness alone, away from the first background, just as
// far as reaches the aim on every background; where nothing reaches it, as far as the way goes.
TEST(ReadableOn, KeepsTheColourThatReadsAndElseMovesItsLightnessJustFarEnough) {
    struct Case {
        const char* name;
        QColor preferred;
        std::vector<QColor> backs;
        double aim;
        bool kept;
        bool reaches;
    };
    const Case cases[] = {
        {"green on white", QColor(0, 110, 0), {QColor(255, 255, 255)}, 3.0, true, true},
        {"green on dark greys",
         QColor(0, 110, 0),
         {QColor(0x3d, 0x3d, 0x3d), QColor(0x5c, 0x5b, 0x5a)},
         3.0,
         false,
         true},
        {"orange on white and a tint",
         QColor(220, 110, 0),
         {QColor(255, 255, 255), QColor(214, 229, 238)},
         4.5,
         false,
         true},
        {"magenta on white", QColor(200, 0, 120), {QColor(255, 255, 255)}, 4.5, true, true},
        {"blue on mid grey, beyond reach",
         QColor(0, 70, 200),
         {QColor(128, 128, 128)},
         7.0,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor got = tk::ReadableOn(c.preferred, c.backs, c.aim);
        EXPECT_EQ(got == c.preferred, c.kept);
        EXPECT_EQ(Least(got, c.backs) >= c.aim, c.reaches);
        if (c.kept)
            continue;
        if (!c.reaches) {
            // As far as the way goes: black reads best on mid grey.
            EXPECT_EQ(got, QColor(0, 0, 0));
            continue;
        }
        EXPECT_EQ(got.toHsl().hslHue(), c.preferred.toHsl().hslHue());
        const bool lightBack = tk::ContrastRatio(QColor(0, 0, 0), c.backs.front()) >=
                               tk::ContrastRatio(QColor(255, 255, 255), c.backs.front());
        EXPECT_EQ(got.lightness() < c.preferred.lightness(), lightBack);
        // One step less of lightness's change falls short: the nearest that reads.
        const QColor hsl = got.toHsl();
        const QColor nearer = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(),
                                              hsl.lightness() + (lightBack ? 1 : -1));
        EXPECT_LT(Least(nearer, c.backs), c.aim);
    }
}

} // namespace
