// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceStrToInt.h"

namespace {

bool allOf(const std::u16string& s, bool (*accept)(char16_t)) {
    for (char16_t c : s)
        if (!accept(c))
            return false;
    // An empty string is refused here, so a bare "$", "0x" or "-" is no number.
    return !s.empty();
}

bool isDecimal(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool isHex(char16_t c) {
    return isDecimal(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

std::u16string withoutLeadingZeros(const std::u16string& digits) {
    const auto first = digits.find_first_not_of(u'0');
    // Keeps one zero, so "000" becomes "0" and std::stoll still has a digit to read.
    return first == std::u16string::npos ? u"0" : digits.substr(first);
}

std::string narrow(const std::u16string& digits) {
    return std::string(digits.begin(), digits.end());
}

} // namespace

std::optional<std::int32_t> ReferenceStrToInt(const std::u16string& text) {
    const auto start = text.find_first_not_of(u' ');
    if (start == std::u16string::npos)
        return std::nullopt;
    const std::u16string rest = text.substr(start);

    // A prefix counts only at the very start and settles the base: bad digits after it end in
    // nullopt, with no second try as decimal. A sign before a prefix fails too, as "-$10" leaves
    // "$10" for the decimal check.
    for (const std::u16string prefix : {u"0x", u"0X", u"$", u"x", u"X"}) {
        if (rest.rfind(prefix, 0) != 0)
            continue;
        const std::u16string digits = rest.substr(prefix.size());
        // Eight significant hex digits fill 32 bits, so "$FFFFFFFF" passes and becomes -1 in the
        // cast.
        if (!allOf(digits, isHex) || withoutLeadingZeros(digits).size() > 8)
            return std::nullopt;
        return static_cast<std::int32_t>(std::stoul(narrow(digits), nullptr, 16));
    }

    const bool negative = !rest.empty() && rest[0] == u'-';
    const bool signed_ = !rest.empty() && (rest[0] == u'-' || rest[0] == u'+');
    const std::u16string digits = rest.substr(signed_ ? 1 : 0);
    // Ten significant digits cannot overflow long long, so the exact range check can wait until
    // the sign is applied: "-2147483648" passes and "2147483648" does not.
    if (!allOf(digits, isDecimal) || withoutLeadingZeros(digits).size() > 10)
        return std::nullopt;
    const long long magnitude = std::stoll(narrow(withoutLeadingZeros(digits)));
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}
