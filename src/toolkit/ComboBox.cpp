// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComboBox.h"

#include "ComboBoxAccessible.h"
#include "ElidingLineEdit.h"
#include "Shortened.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QWheelEvent>

namespace tk {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    static const bool accessible = (QAccessible::installFactory(ComboBoxAccessible::factory), true);
    (void)accessible;
    // Editable, with a field that shows a long text from its start.
    setLineEdit(new ElidingLineEdit(this));
    // A list takes the focus from a click or Tab, never from the wheel passing over it.
    setFocusPolicy(Qt::StrongFocus);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion would pick an item from typed text; only a real pick may raise OnClick.
    setCompleter(nullptr);
    // Qt would also pick the item whose name was typed once editing finishes.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    // A long item is cut at its end, as the field is, and named whole in its tooltip.
    view()->setTextElideMode(Qt::ElideRight);
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                for (int row = first; row <= last; ++row)
                    setItemData(row, PlainToolTip(itemText(row)), Qt::ToolTipRole);
            });
    connect(this, &QComboBox::activated, this, [this] { RaiseFromEventLoop(onClick, this); });
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore(); // on to the window around it
}

} // namespace tk
