// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TuningFacts.h"

QString TuningFacts::codeAndByte(int code, int sent) {
    // A byte and its complement never coincide, so the byte tells whether "инв" sent it.
    if (sent == (~code & 0xFF))
        return tr("code %1, sent %2 (inverted)").arg(code).arg(sent);
    return tr("code %1, sent %2").arg(code).arg(sent);
}

QString TuningFacts::frequency(const std::optional<userfiles::Calibration>& calibration, int sent) {
    return calibration ? userfiles::FrequencyText(calibration->frequencyOf(sent)) : QString();
}

QString TuningFacts::line(int code, int sent,
                          const std::optional<userfiles::Calibration>& calibration) {
    const QString mhz = frequency(calibration, sent);
    return mhz.isEmpty() ? codeAndByte(code, sent)
                         : codeAndByte(code, sent) + QStringLiteral(" · ") + mhz;
}
