// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <span>

namespace tk {

// The contrast text needs to be read on its background (WCAG 2's minimum for body text).
constexpr double ReadableContrast = 4.5;
// The contrast a line or a control's state needs to be seen against what is beside it (WCAG
// 2.1's minimum for graphics).
constexpr double GraphicContrast = 3.0;

// WCAG 2's relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(const QColor& color);
// WCAG 2's contrast ratio of two colours, 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The text colour for a background: the preferred one when it reads there, or else black or
// white, whichever reads better.
QColor TextColorOn(const QColor& back, const QColor& preferred);

// The red nearest to a dark signal red that reads on the background: darker on a light
// window, lighter on a dark one.
QColor AlertRedOn(const QColor& back);

// The colour of the preferred one's hue nearest to it that has `aim` against every one of
// `backs`: the preferred one where it has; else darker where the first background is light,
// lighter where it is dark; where none has, the one that comes closest.
QColor ReadableOn(const QColor& preferred, std::span<const QColor> backs, double aim);

} // namespace tk
