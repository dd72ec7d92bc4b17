// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinEdit.h"

#include "Contrast.h"
#include "StrToInt.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <algorithm>

namespace tk {
namespace {

QToolButton* makeStepButton(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(SpinEdit::RepeatDelayMs);
    button->setAutoRepeatInterval(SpinEdit::RepeatIntervalMs);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

// Far beyond any range a spin edit is given, yet far from overflowing when stepped.
constexpr std::int64_t Beyond = std::int64_t{1} << 62;

bool allDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : Edit(parent), up_(makeStepButton(this, Qt::UpArrow)),
      down_(makeStepButton(this, Qt::DownArrow)) {
    // The decimal separator is let through, as the control always has; a text holding it is
    // no number, and counts as the minimum.
    const QString separator = QRegularExpression::escape(QLocale().decimalPoint());
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9+\\-%1]*").arg(separator)), this));
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void SpinEdit::setRange(int minValue, int maxValue) {
    min_ = minValue;
    max_ = std::max(minValue, maxValue);
}

std::optional<std::int64_t> SpinEdit::typedNumber() const {
    const QString typed = text();
    if (const auto number = TryStrToInt(typed))
        return *number;
    // As the conversion does: leading spaces skipped, a sign, then nothing but digits.
    QStringView digits(typed);
    while (digits.startsWith(u' '))
        digits = digits.mid(1);
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+'))
        digits = digits.mid(1);
    if (!allDigits(digits))
        return std::nullopt;
    return negative ? -Beyond : Beyond;
}

int SpinEdit::value() const {
    return static_cast<int>(std::clamp<std::int64_t>(typedNumber().value_or(min_), min_, max_));
}

void SpinEdit::setValue(int value) {
    setText(IntToStr(std::clamp(value, min_, max_)));
}

QColor SpinEdit::color() const {
    return palette().color(QPalette::Base);
}

void SpinEdit::setColor(const QColor& color) {
    // The text follows the colour: the window's text unless that is unreadable on it.
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Text,
               TextColorOn(color, QApplication::palette(this).color(QPalette::Text)));
    setPalette(p);
}

// Steps from the user: the outermost frame, so errors go to the report.
void SpinEdit::stepBy(int steps) {
    RaiseFromEventLoop(
        [this, steps](QObject*) {
            const std::int64_t next = typedNumber().value_or(min_) + std::int64_t{steps} * step_;
            setValue(static_cast<int>(std::clamp<std::int64_t>(next, min_, max_)));
        },
        this);
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    Edit::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    // Only the focus moving to another control pulls the value in: a window that loses the
    // activation (another program's window, or its own closing and destruction) keeps it as
    // typed and raises nothing.
    const bool leftForAnotherControl =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    const auto typed = typedNumber();
    if (leftForAnotherControl && typed && (*typed < min_ || *typed > max_))
        RaiseFromEventLoop([this](QObject*) { setValue(value()); }, this);
    Edit::focusOutEvent(event);
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    Edit::resizeEvent(event);
    const int buttonWidth = std::max(11, height() / 2);
    const int half = height() / 2;
    up_->setGeometry(width() - buttonWidth, 0, buttonWidth, half);
    down_->setGeometry(width() - buttonWidth, half, buttonWidth, height() - half);
    setTextMargins(0, 0, buttonWidth, 0);
}

} // namespace tk
