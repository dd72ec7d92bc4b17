#include "ComboBox.h"

#include "ComboBoxAccessible.h"

#include <QAccessible>
#include <QLineEdit>
#include <QWheelEvent>

namespace tk {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    static const bool accessible = (QAccessible::installFactory(ComboBoxAccessible::factory), true);
    (void)accessible;
    setEditable(true);
    // A list takes the focus from a click or Tab, never from the wheel passing over it.
    setFocusPolicy(Qt::StrongFocus);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion would pick an item from typed text; only a real pick may raise OnClick.
    setCompleter(nullptr);
    // Qt would also pick the item whose name was typed once editing finishes.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, [this] { RaiseFromEventLoop(onClick, this); });
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore(); // on to the window around it
}

} // namespace tk
