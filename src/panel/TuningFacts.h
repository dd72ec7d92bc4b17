// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Calibration.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

// What the window says of the tuning, where the printed scale alone is correct only at its ends.
class TuningFacts {
    Q_DECLARE_TR_FUNCTIONS(TuningFacts)

public:
    // "code 58, sent 197 (inverted)": the slider's code and the byte the receiver last got.
    static QString codeAndByte(int code, int sent);
    // "≈ 101.4 MHz" of the byte sent; empty without a calibration.
    static QString frequency(const std::optional<userfiles::Calibration>& calibration, int sent);
    // Both, for one line: "code 58, sent 197 (inverted) · ≈ 101.4 MHz".
    static QString line(int code, int sent,
                        const std::optional<userfiles::Calibration>& calibration);
};
