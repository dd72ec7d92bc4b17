// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ErrorReport.h"

#include <QObject>
#include <QPalette>

class QWidget;

namespace tk {

class StatusLine;

// Shows a recurring error at the field the user must mend: the field alone turns red, its tooltip
// carries the message, the status line raises it as an alert, and the field whose content
// depends on it is greyed as no longer current. Nothing is redrawn while the same error
// recurs, and the first success puts everything back.
class FieldErrorNotice : public QObject, public ErrorNotice {
    Q_OBJECT

public:
    FieldErrorNotice(QWidget* field, QWidget* dependent, StatusLine* line, int urgency);

    void showError(const QString& message) override;
    void clearError() override;
    bool shown() const { return shown_; }
    QString message() const { return message_; }

private:
    QWidget* field_;
    QWidget* dependent_;
    StatusLine* line_;
    int urgency_;
    bool shown_ = false;
    QString message_;
    QPalette fieldPalette_;
    QPalette dependentPalette_;
    QPalette popupPalette_;
    QString fieldToolTip_;
    QString fieldDescription_;
};

} // namespace tk
