// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colors.h"

#include <QApplication>
#include <QPalette>

namespace tk {

// Each call reads the application's current palette, so a palette change shows at the next call;
// clWindow takes Base, not Window.
QColor clWindow() {
    return QApplication::palette().color(QPalette::Base);
}
QColor clWindowText() {
    return QApplication::palette().color(QPalette::WindowText);
}
QColor clBtnFace() {
    return QApplication::palette().color(QPalette::Button);
}

} // namespace tk
