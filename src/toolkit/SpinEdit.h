// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Edit.h"

#include <cstdint>
#include <optional>

class QToolButton;

namespace tk {

// An edit for a whole number with up and down buttons at its right. The buttons step once on
// release and, held, again after 400 ms and then every 100 ms; the Up and Down keys step too.
// Typing accepts digits, signs and the decimal separator; when the focus moves to another
// control, a number outside the range is pulled back into it.
class SpinEdit : public Edit {
    Q_OBJECT

public:
    static constexpr int RepeatDelayMs = 400;
    static constexpr int RepeatIntervalMs = 100;

    explicit SpinEdit(QWidget* parent);

    void setRange(int minValue, int maxValue);
    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    void setIncrement(int step) { step_ = step; }

    // The text as a number, clamped into the range; MinValue when the text is not a number.
    // Digits beyond any integer's range still mean a number beyond the range: "99999999999"
    // is MaxValue, "-99999999999" MinValue.
    int value() const;
    void setValue(int value);

    QColor color() const;
    void setColor(const QColor& color);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The typed number, saturated far beyond the range; none when the text is not a number.
    std::optional<std::int64_t> typedNumber() const;
    void stepBy(int steps);

    int min_ = 0;
    int max_ = 100;
    int step_ = 1;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace tk
