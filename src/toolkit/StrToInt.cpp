// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrToInt.h"

#include "Error.h"

namespace tk {
namespace {

// Reads integers from text and writes them back. TryStrToInt skips leading spaces, picks
// hexadecimal or signed decimal from the prefix, and passes the rest to readDigits with the limit
// for that form. A text that fails comes back as nullopt, which StrToInt turns into an Error.
int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    // 16 is a digit in neither base used here, so a character outside the three ranges ends as -1.
    int value = 16;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

// Reads the digits to the end of the text; fails on an empty run, a stray character or a
// value above the limit.
std::optional<std::uint64_t> readDigits(QStringView digits, int base, std::uint64_t limit) {
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : digits) {
        const int d = digitValue(c, base);
        if (d < 0)
            return std::nullopt;
        value = value * base + d;
        // Checked at each digit, so the value before the next multiplication is at most UINT32_MAX
        // and cannot overflow 64 bits, however long the text.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

bool isHexPrefix(QChar c) {
    return c == u'$' || c == u'x' || c == u'X';
}

} // namespace

std::optional<std::int32_t> TryStrToInt(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    QStringView rest = text.mid(i);
    // "0x1F" loses its 0 and goes on as "x1F", leaving a one-character prefix to test.
    if (rest.startsWith(u'0') && rest.size() > 1 && (rest[1] == u'x' || rest[1] == u'X'))
        rest = rest.mid(1);
    if (!rest.isEmpty() && isHexPrefix(rest[0])) {
        const auto value = readDigits(rest.mid(1), 16, UINT32_MAX);
        if (!value)
            return std::nullopt;
        // The upper half of the range wraps to negative numbers: "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    }
    const bool negative = rest.startsWith(u'-');
    if (negative || rest.startsWith(u'+'))
        rest = rest.mid(1);
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const std::uint64_t limit = negative ? std::uint64_t{INT32_MAX} + 1 : INT32_MAX;
    const auto value = readDigits(rest, 10, limit);
    if (!value)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(*value)
                                              : static_cast<std::int64_t>(*value));
}

std::int32_t StrToInt(const QString& text) {
    if (const auto value = TryStrToInt(text))
        return *value;
    throw Error(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

QString IntToStr(std::int64_t value) {
    return QString::number(value);
}

} // namespace tk
