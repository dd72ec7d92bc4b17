// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Event.h"

#include <QLineEdit>

namespace tk {

// A one-line edit. Setting the text it already has does nothing; any real change, by the
// program or by the user's typing, raises OnChange.
class Edit : public QLineEdit {
    Q_OBJECT

public:
    explicit Edit(QWidget* parent);

    void setText(const QString& text);

    NotifyEvent onChange;

private:
    bool settingFromCode_ = false;
};

} // namespace tk
