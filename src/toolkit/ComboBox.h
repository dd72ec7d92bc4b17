// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Event.h"

#include <QComboBox>

namespace tk {

// An editable drop-down list; a text too long for it shows its start, cut at the end, and
// the whole text in its tooltip. OnClick is raised when the user picks an item, by mouse or
// keyboard, once the text shows the picked item; typing raises nothing and adds no items. The
// mouse wheel picks only while the list has the focus, and gives it none: passing over the
// list while scrolling the window changes nothing.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent);

    QString text() const { return currentText(); }
    void setText(const QString& text) { setEditText(text); }
    int itemIndex() const { return currentIndex(); }

    NotifyEvent onClick;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace tk
