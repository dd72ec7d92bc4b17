// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPoint;
class QWidget;

// Turns the mouse wheel over a point of a widget, a notch at a time (up if positive), as the
// platform delivers it: to the widget under the pointer first, then on to its parents while
// none takes it, a widget that takes the focus from the wheel taking it first.
void TurnWheel(QWidget* widget, QPoint at, int notches);
