/*
 * Raises onChange for the user's edits through RaiseFromEventLoop, which handles errors itself,
 * and for setText through Raise, whose errors reach the caller.
 */
#include "Edit.h"

namespace tk {

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!settingFromCode_)
            RaiseFromEventLoop(onChange, this);
    });
}

void Edit::setText(const QString& text) {
    if (text == QLineEdit::text())
        return;
    // Silences the textChanged handler, which would otherwise raise onChange a second time.
    settingFromCode_ = true;
    QLineEdit::setText(text);
    settingFromCode_ = false;
    Raise(onChange, this);
}

} // namespace tk
