#include "Colors.h"

#include <QApplication>
#include <QPalette>

namespace tk {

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
