#pragma once

#include <QFont>

namespace tk {

// "MS Sans Serif" at a pixel height, or else the closest sans serif with Cyrillic glyphs that
// the system has.
QFont SansSerif(int pixelHeight, bool bold = false);

} // namespace tk
