// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace tk {

// The toolkit's string-to-integer conversion. Leading spaces are skipped; then either an
// optional sign and decimal digits within the signed 32-bit range, or a prefix "$", "x" or
// "0x" (either case) and hexadecimal digits whose value fits in 32 bits, taken as a 32-bit
// pattern. Nothing may follow the digits.
std::optional<std::int32_t> TryStrToInt(QStringView text);

// As TryStrToInt; a text it rejects raises "'<text>' is not a valid integer value".
std::int32_t StrToInt(const QString& text);

QString IntToStr(std::int64_t value);

} // namespace tk
