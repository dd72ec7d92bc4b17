#pragma once

#include "Event.h"

#include <QComboBox>

namespace tk {

// An editable drop-down list. OnClick is raised when the user picks an item, by mouse or
// keyboard, once the text shows the picked item; typing raises nothing and adds no items.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent);

    QString text() const { return currentText(); }
    void setText(const QString& text) { setEditText(text); }
    int itemIndex() const { return currentIndex(); }

    NotifyEvent onClick;
};

} // namespace tk
