// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

class QStyleOptionFrame;

namespace tk {

// A combo box's text field that shows a text too long for it from its start, cut at the end
// with an ellipsis, as the list's items are; the whole text is in its tooltip. While it has
// the focus it is an ordinary field, scrolled to the start whenever the text is set or the
// focus comes in, so that the user edits what is there.
class ElidingLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit ElidingLineEdit(QWidget* parent);

    // Whether the text is wider than the field shows.
    bool cut() const;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textArea(const QStyleOptionFrame& panel) const;
};

} // namespace tk
