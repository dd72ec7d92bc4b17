/*
 * Marks a field and a message line while an error recurs and restores them on success. The first
 * showError saves the usual look, a different message only replaces the alarm, and clearError puts
 * the saved look back.
 */
#include "FieldErrorNotice.h"

#include <QLabel>
#include <QWidget>

namespace tk {
namespace {

// A pasted text can make the message very long; the tooltip needs only its start.
constexpr int TooltipLength = 200;

QString shortened(const QString& message) {
    return message.size() <= TooltipLength ? message : message.left(TooltipLength) + u'…';
}

} // namespace

FieldErrorNotice::FieldErrorNotice(QWidget* field, QLabel* messageLine)
    : QObject(field), field_(field), line_(messageLine) {}

void FieldErrorNotice::showError(const QString& message) {
    if (shown_ && message == message_)
        return;
    // Saved only on the step from clear to shown. Saving again at a second message would take the
    // red palette and the first message for the usual look.
    if (!shown_) {
        fieldPalette_ = field_->palette();
        lineText_ = line_->text();
        lineStyle_ = line_->styleSheet();
        lineToolTip_ = line_->toolTip();
    }
    shown_ = true;
    message_ = message;
    // Built from the saved palette, so only the Base colour differs from the usual one.
    QPalette alarm = fieldPalette_;
    alarm.setColor(QPalette::Base, QColor(255, 200, 200));
    field_->setPalette(alarm);
    field_->setToolTip(shortened(message));
    field_->setAccessibleDescription(shortened(message));
    line_->setStyleSheet(QStringLiteral("color: #c00000;"));
    // Cut to the line's width at this moment; the tooltip holds more of the message.
    line_->setText(line_->fontMetrics().elidedText(message, Qt::ElideRight, line_->width()));
    line_->setToolTip(shortened(message));
}

void FieldErrorNotice::clearError() {
    if (!shown_)
        return;
    shown_ = false;
    message_.clear();
    field_->setPalette(fieldPalette_);
    field_->setToolTip({});
    field_->setAccessibleDescription({});
    line_->setStyleSheet(lineStyle_);
    line_->setText(lineText_);
    line_->setToolTip(lineToolTip_);
}

} // namespace tk
