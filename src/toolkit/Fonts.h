// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace tk {

// "MS Sans Serif" at a pixel height, or else the closest sans serif with Cyrillic glyphs that
// the system has.
QFont SansSerif(int pixelHeight, bool bold = false);

} // namespace tk
