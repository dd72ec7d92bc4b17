// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QPalette;

namespace traceview {

// The diagram's colours in the palette it is drawn in. Each is the colour chosen for a light
// palette where it reads there; elsewhere (a dark or a high-contrast palette) the nearest of
// its hue that does, on every background it is drawn across: the lanes' base and alternate
// base, either tinted as the selected lane, and for the marks another port's stretch. A line
// needs a line's contrast, and the letter or number beside a mark text's; what the panel sent
// is drawn on the base alone.
struct TraceColors {
    QColor level;
    QColor sent;
    // Where the port box named another port: the dashed line, and the port's number.
    QColor portMark;
    QColor portMarkText;
    // The measuring marks A and B.
    QColor measure;
    QColor measureText;
    // Where the trigger fired, and its T.
    QColor trigger;
    QColor triggerText;
    // The selected lane's tint, over its background.
    QColor selectedTint;
    // A stretch read from another port, plainly apart from the lanes, and its port's name.
    QColor otherPort;
    QColor otherPortText;
    // Where the levels are unknown.
    QColor unknown;
};

TraceColors TraceColorsFor(const QPalette& palette);

} // namespace traceview
