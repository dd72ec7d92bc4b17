// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QStyle;

namespace tk {

// The application's style, with each track bar's own thumb length, and its channel, thumb and
// ticks laid out inside the bar's own height: a heading that shares the bar's first row (as
// labels placed right above a bar do) is never painted over.
QStyle* TrackBarStyle();

} // namespace tk
