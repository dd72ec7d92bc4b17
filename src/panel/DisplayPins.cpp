// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayPins.h"

#include "PinLevels.h"
#include "StrToInt.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Rebuilds a display's accessible description and tooltip, once at the start and again at each
// change of its text or of the port box's.
void explain(QLineEdit* display, QComboBox* portBox, const QString& description,
             const QString& toolTipEnd) {
    bool isByte = false;
    const int value = display->text().toInt(&isByte);
    QString text = description;
    // Text that is no number, or one outside 0 to 255, leaves the plain description alone.
    if (isByte && value >= 0 && value <= 255) {
        // A port text not yet a number names no register: hex and binary alone.
        const int port = tk::TryStrToInt(portBox->currentText()).value_or(-1);
        text +=
            u'\n' + QString::fromStdString(io::PinLevels(port, static_cast<std::uint8_t>(value)));
    }
    display->setAccessibleDescription(text);
    display->setToolTip(text + u'\n' + toolTipEnd);
}

} // namespace

void ExplainDisplayInPins(QLineEdit* display, QComboBox* portBox, const QString& toolTipEnd) {
    // Read before the first update overwrites it, so that each rebuild starts from the same text
    // and the pin levels do not pile up.
    const QString description = display->accessibleDescription();
    auto update = [display, portBox, description, toolTipEnd] {
        explain(display, portBox, description, toolTipEnd);
    };
    QObject::connect(display, &QLineEdit::textChanged, display, update);
    QObject::connect(portBox, &QComboBox::currentTextChanged, display, update);
    update();
}
