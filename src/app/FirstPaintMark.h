// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// For the benchmark of the real start: when DORVIKEL_FIRST_PAINT_SINCE holds a wall-clock time
// in nanoseconds (when the benchmark started the process), the window's first paint prints
// "first_paint_ms" and the time since then on standard output, and the program ends there.
// Without it, nothing is watched.
void MarkFirstPaintWhenAsked(QWidget& window);
