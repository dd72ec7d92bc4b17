#pragma once

#include "ErrorReport.h"

#include <QObject>
#include <QPalette>

class QLabel;
class QWidget;

namespace tk {

// Shows a recurring error at the field the user must mend: the field turns red, its tooltip
// carries the message, and a message line shows it in place of its usual text. Nothing is
// redrawn while the same error recurs, and the first success puts everything back.
class FieldErrorNotice : public QObject, public ErrorNotice {
    Q_OBJECT

public:
    FieldErrorNotice(QWidget* field, QLabel* messageLine);

    void showError(const QString& message) override;
    void clearError() override;
    bool shown() const { return shown_; }
    QString message() const { return message_; }

private:
    QWidget* field_;
    QLabel* line_;
    bool shown_ = false;
    QString message_;
    QPalette fieldPalette_;
    QString lineText_;
    QString lineStyle_;
    QString lineToolTip_;
};

} // namespace tk
