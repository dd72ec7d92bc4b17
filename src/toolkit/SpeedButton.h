// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Event.h"

#include <QColor>
#include <QToolButton>

namespace tk {

// A button that takes no focus and acts when the left button is released over it. Buttons of
// one parent that share a non-zero group index form an exclusive group with exactly one
// button latched down; clicking the latched one leaves it down and raises OnClick again. The
// latched one is rimmed in the selection colour, so it shows down in every palette and style.
class SpeedButton : public QToolButton {
    Q_OBJECT

public:
    explicit SpeedButton(QWidget* parent);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    QColor fontColor() const;
    void setFontColor(const QColor& color);

    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int index);
    bool latched() const { return isChecked(); }
    void setLatched(bool down);

    NotifyEvent onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    int tag_ = 0;
    int groupIndex_ = 0;
};

} // namespace tk
