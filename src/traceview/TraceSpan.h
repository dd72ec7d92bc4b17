// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace traceview {

// The stretch of the recording in view, in milliseconds from its start: it follows the
// latest read until paused or scrolled back; zoomed from a few milliseconds across the view to
// the whole recording. Two measuring marks sit at whole milliseconds, the monitor's
// resolution.
class TraceSpan {
public:
    // The narrowest view: a few milliseconds across however wide the window.
    static constexpr double FewestMs = 4;

    explicit TraceSpan(int widthPx = 1);

    void setWidth(int widthPx);
    int width() const { return width_; }
    double msPerPixel() const { return msPerPixel_; }
    bool following() const { return following_; }

    double rightMs(std::int64_t endMs) const { return following_ ? endMs : rightMs_; }
    double leftMs(std::int64_t endMs) const { return rightMs(endMs) - width_ * msPerPixel_; }
    double xOf(double ms, std::int64_t endMs) const { return (ms - leftMs(endMs)) / msPerPixel_; }
    std::int64_t msAt(double x, std::int64_t endMs) const;

    void pause(std::int64_t endMs);
    void follow() { following_ = true; }
    // By a fraction of the view: negative is back in time. Scrolling pauses the view.
    void scroll(double fraction, std::int64_t endMs);
    void toStart(std::int64_t endMs);
    // Stops the view with `ms` at `fraction` of its width from the left, however near either
    // end of the recording it is.
    void showAt(double ms, double fraction);
    // Below 1 zooms in, about the view's middle (its right edge while following).
    void zoom(double factor, std::int64_t endMs);

    std::optional<std::int64_t> markA;
    std::optional<std::int64_t> markB;
    std::optional<std::int64_t> distanceMs() const;

private:
    double widestMsPerPixel(std::int64_t endMs) const;

    int width_;
    double msPerPixel_;
    bool following_ = true;
    double rightMs_ = 0;
};

} // namespace traceview
