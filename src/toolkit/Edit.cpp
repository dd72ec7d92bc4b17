// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Edit.h"

namespace tk {

// A change from code raises OnChange inside setText, so its errors reach the caller; the
// user's typing raises it from the event loop, whose errors go to the report.
Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!settingFromCode_)
            RaiseFromEventLoop(onChange, this);
    });
}

void Edit::setText(const QString& text) {
    if (text == QLineEdit::text())
        return;
    settingFromCode_ = true;
    QLineEdit::setText(text);
    settingFromCode_ = false;
    Raise(onChange, this);
}

} // namespace tk
