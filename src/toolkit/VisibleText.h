// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace tk {

enum class LineBreaks { Escaped, Kept };

// Text from a file, the command line, the environment or the bus as a terminal would show it
// to a reader, never act on it: each control character (C0, DEL, C1) is written as an escape
// (\0, \t, \n, \r, \x1b, \u009b), and so is each character that shows nothing of itself but
// turns or hides what is around it (direction overrides, isolates and marks, zero-width
// characters, the byte-order mark, line and paragraph separators: \u202e), and a lone surrogate.
// A message of our own keeps its line breaks; a piece of outside text shows its own as \n.
QString Visible(QStringView text, LineBreaks lineBreaks = LineBreaks::Escaped);

} // namespace tk
