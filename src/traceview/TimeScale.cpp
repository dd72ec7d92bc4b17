// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeScale.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace traceview {
namespace {

constexpr int LeastLabelGapPx = 80;
// Between a label's end and the next tick's.
constexpr int LabelPadPx = 12;

// A step of 1, 2 or 5 times a power of ten ms, no less than `leastMs`.
double stepOf(double leastMs) {
    for (double power = 1;; power *= 10)
        for (const double factor : {1.0, 2.0, 5.0})
            if (factor * power >= leastMs)
                return factor * power;
}

QString labelOf(double ms, double step, const QLocale& locale) {
    if (ms < 1000)
        return QCoreApplication::translate("traceview", "%1 ms")
            .arg(static_cast<std::int64_t>(std::lround(ms)));
    const int decimals = step >= 1000 ? 0 : step >= 100 ? 1 : step >= 10 ? 2 : 3;
    return QCoreApplication::translate("traceview", "%1 s")
        .arg(locale.toString(ms / 1000, 'f', decimals));
}

} // namespace

std::vector<ScaleTick> ScaleTicks(const TraceSpan& span, std::int64_t endMs,
                                  const QFontMetrics& metrics, const QLocale& plainLocale) {
    QLocale locale = plainLocale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double left = std::max(span.leftMs(endMs), 0.0);
    const double right = span.rightMs(endMs);
    // The widest label is the right end's: wider steps need fewer decimals, so a second try
    // at most settles it.
    int gapPx = LeastLabelGapPx;
    double step = stepOf(gapPx * span.msPerPixel());
    for (int tries = 0; tries < 3; ++tries) {
        const int needed = metrics.horizontalAdvance(labelOf(right, step, locale)) + LabelPadPx;
        if (needed <= gapPx)
            break;
        gapPx = needed;
        step = stepOf(gapPx * span.msPerPixel());
    }
    std::vector<ScaleTick> ticks;
    for (double ms = std::ceil(left / step) * step; ms <= right; ms += step) {
        const int x = static_cast<int>(std::lround(span.xOf(ms, endMs)));
        QString label = labelOf(ms, step, locale);
        if (x + ScaleLabelOffsetPx + metrics.horizontalAdvance(label) > span.width())
            label.clear();
        ticks.push_back({x, label});
    }
    return ticks;
}

} // namespace traceview
