#include "SpeedButton.h"

#include "SpeedButtonAccessible.h"

#include <QAccessible>

namespace tk {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    static const bool accessible =
        (QAccessible::installFactory(SpeedButtonAccessible::factory), true);
    (void)accessible;
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QAbstractButton::clicked, this, [this] { RaiseFromEventLoop(onClick, this); });
}

QColor SpeedButton::fontColor() const {
    return palette().color(QPalette::ButtonText);
}

void SpeedButton::setFontColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, color);
    setPalette(p);
}

void SpeedButton::setGroupIndex(int index) {
    groupIndex_ = index;
    setCheckable(index != 0);
}

void SpeedButton::setLatched(bool down) {
    if (groupIndex_ == 0)
        return;
    setChecked(down);
    if (!down)
        return;
    for (SpeedButton* other :
         parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly))
        if (other != this && other->groupIndex_ == groupIndex_)
            other->setChecked(false);
}

void SpeedButton::nextCheckState() {
    setLatched(true);
}

} // namespace tk
