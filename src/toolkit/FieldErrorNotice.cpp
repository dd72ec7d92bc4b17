// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldErrorNotice.h"

#include "Contrast.h"
#include "Shortened.h"
#include "StatusLine.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QWidget>

namespace tk {
namespace {

const QColor AlertBase(255, 200, 200);

// A drop-down list takes its box's colours whenever they change: it keeps the ones it had, so
// the alert stays on the box.
QWidget* PopupOf(QWidget* field) {
    auto* box = qobject_cast<QComboBox*>(field);
    return box ? box->view() : nullptr;
}

QPalette Pinned(QPalette palette) {
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::Window,
                                           QPalette::WindowText, QPalette::AlternateBase})
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, palette.color(group, role));
    return palette;
}

} // namespace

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
        if (QWidget* popup = PopupOf(field_)) {
            popupPalette_ = popup->palette();
            popup->setPalette(Pinned(popupPalette_));
        }
    }
    shown_ = true;
    message_ = message;
    QPalette alarm = fieldPalette_;
    alarm.setColor(QPalette::Base, AlertBase);
    alarm.setColor(QPalette::Text, TextColorOn(AlertBase, fieldPalette_.color(QPalette::Text)));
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
    if (QWidget* popup = PopupOf(field_))
        popup->setPalette(popupPalette_);
    line_->setAlert(urgency_, {});
}

} // namespace tk
