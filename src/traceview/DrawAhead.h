// SPDX-FileCopyrightText: 2027 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace traceview {

// Draws each part of a hidden window once into an image of its own, one part a turn of the
// event loop, so that the fonts, glyphs and pieces of the style its first showing needs are
// ready by then: drawing the whole window at once would stop the loop for milliseconds. No
// window of the system's is made, so a screen reader sees nothing of it. Stops once the window
// is shown or gone.
void DrawAheadInSlices(QWidget& window);

} // namespace traceview
