// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceSpan.h"

#include <algorithm>
#include <cmath>

namespace traceview {
namespace {

// A new window shows about a second: long enough to see a button's bounce, short enough to
// see each millisecond's step when zoomed a little.
constexpr double FirstViewMs = 1000;

} // namespace

TraceSpan::TraceSpan(int widthPx)
    : width_(std::max(widthPx, 1)), msPerPixel_(FirstViewMs / width_) {}

// The view keeps its stretch of time, spread over the new width.
void TraceSpan::setWidth(int widthPx) {
    const int width = std::max(widthPx, 1);
    msPerPixel_ = msPerPixel_ * width_ / width;
    width_ = width;
}

std::int64_t TraceSpan::msAt(double x, std::int64_t endMs) const {
    return static_cast<std::int64_t>(std::floor(leftMs(endMs) + x * msPerPixel_));
}

void TraceSpan::pause(std::int64_t endMs) {
    if (following_)
        rightMs_ = static_cast<double>(endMs);
    following_ = false;
}

void TraceSpan::scroll(double fraction, std::int64_t endMs) {
    pause(endMs);
    const double span = width_ * msPerPixel_;
    // Never past either end: some of the recording stays in view.
    rightMs_ = std::clamp(rightMs_ + fraction * span, std::min(span, double(endMs)),
                          std::max(double(endMs), span));
}

void TraceSpan::toStart(std::int64_t endMs) {
    pause(endMs);
    rightMs_ = width_ * msPerPixel_;
}

void TraceSpan::showAt(double ms, double fraction) {
    following_ = false;
    rightMs_ = ms + (1 - fraction) * width_ * msPerPixel_;
}

double TraceSpan::widestMsPerPixel(std::int64_t endMs) const {
    return std::max(static_cast<double>(endMs), FirstViewMs) / width_;
}

void TraceSpan::zoom(double factor, std::int64_t endMs) {
    const double middle = following_ ? endMs : rightMs_ - width_ * msPerPixel_ / 2;
    msPerPixel_ = std::clamp(msPerPixel_ * factor, FewestMs / width_, widestMsPerPixel(endMs));
    if (!following_) {
        const double span = width_ * msPerPixel_;
        rightMs_ = std::clamp(middle + span / 2, span, std::max(double(endMs), span));
    }
}

std::optional<std::int64_t> TraceSpan::distanceMs() const {
    if (!markA || !markB)
        return std::nullopt;
    return std::abs(*markB - *markA);
}

} // namespace traceview
