// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace tk {

// The named colours the panel uses; the system colours follow the application's palette.
inline QColor clRed() {
    return QColor(255, 0, 0);
}
inline QColor clLime() {
    return QColor(0, 255, 0);
}
inline QColor clBlue() {
    return QColor(0, 0, 255);
}
inline QColor clBlack() {
    return QColor(0, 0, 0);
}
inline QColor clAqua() {
    return QColor(0, 255, 255);
}
QColor clWindow();
QColor clWindowText();
QColor clBtnFace();

} // namespace tk
