#include "FieldErrorNotice.h"

#include "Shortened.h"
#include "StatusLine.h"

#include <QWidget>

namespace tk {

FieldErrorNotice::FieldErrorNotice(QWidget* field, QWidget* dependent, StatusLine* line,
                                   int urgency)
    : QObject(field), field_(field), dependent_(dependent), line_(line), urgency_(urgency) {}

void FieldErrorNotice::showError(const QString& message) {
    if (shown_ && message == message_)
        return;
    if (!shown_) {
        fieldPalette_ = field_->palette();
        fieldToolTip_ = field_->toolTip();
        fieldDescription_ = field_->accessibleDescription();
        dependentPalette_ = dependent_->palette();
        QPalette stale = dependentPalette_;
        stale.setColor(QPalette::Text, stale.color(QPalette::Disabled, QPalette::Text));
        dependent_->setPalette(stale);
    }
    shown_ = true;
    message_ = message;
    QPalette alarm = fieldPalette_;
    alarm.setColor(QPalette::Base, QColor(255, 200, 200));
    field_->setPalette(alarm);
    field_->setToolTip(PlainToolTip(message));
    field_->setAccessibleDescription(Shortened(message));
    line_->setAlert(urgency_, message);
}

void FieldErrorNotice::clearError() {
    if (!shown_)
        return;
    shown_ = false;
    message_.clear();
    field_->setPalette(fieldPalette_);
    field_->setToolTip(fieldToolTip_);
    field_->setAccessibleDescription(fieldDescription_);
    dependent_->setPalette(dependentPalette_);
    line_->setAlert(urgency_, {});
}

} // namespace tk
