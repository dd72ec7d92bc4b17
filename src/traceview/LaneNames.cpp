// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaneNames.h"

#include "PinLevels.h"
#include "Text.h"

#include <QCoreApplication>

namespace traceview {

// Puts words and masks to a port's bits for the sent lanes. The name and the inversion mask both
// rest on io::PinBehindBit, so a bit without a pin gets the plain "bit" name and counts as not
// inverted.
QString LaneName(int port, int bit) {
    if (const auto pin = io::PinBehindBit(port, bit))
        return QCoreApplication::translate("traceview", "pin %1 %2")
            .arg(QString::number(pin->number), QString::fromLatin1(pin->name));
    return QCoreApplication::translate("traceview", "bit %1").arg(bit);
}

// A port whose only inverted pin stands behind bit 7 gives 0x80; one without inverted pins gives
// 0.
std::uint8_t InvertedBits(int port) {
    std::uint8_t bits = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (const auto pin = io::PinBehindBit(port, bit); pin && pin->inverted)
            bits |= static_cast<std::uint8_t>(1U << bit);
    return bits;
}

QString LevelWord(std::optional<bool> high) {
    // The display's tooltip's own words for a pin's level.
    if (high)
        return QString::fromStdString(*high ? io::Translate("io", "high")
                                            : io::Translate("io", "low"));
    return QCoreApplication::translate("traceview", "unknown");
}

} // namespace traceview
