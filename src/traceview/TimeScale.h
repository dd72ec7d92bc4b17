// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TraceSpan.h"

#include <QString>
#include <cstdint>
#include <vector>

class QFontMetrics;
class QLocale;

namespace traceview {

// A tick of the time scale, at x in the view, and its label; the label is empty where it would
// run past the view's right edge, so that no label is ever shown cut.
struct ScaleTick {
    int x;
    QString label;
};

// A label starts this far right of its tick.
constexpr int ScaleLabelOffsetPx = 2;

// The ticks across the view, 1, 2 or 5 times a power of ten ms apart and no closer than the
// widest label needs. A label reads in ms below a second and in seconds from there, with as
// many decimals as the step needs ("800 ms", "1.2 s", "186.52 s"), the numbers as the locale
// writes them.
std::vector<ScaleTick> ScaleTicks(const TraceSpan& span, std::int64_t endMs,
                                  const QFontMetrics& metrics, const QLocale& locale);

} // namespace traceview
