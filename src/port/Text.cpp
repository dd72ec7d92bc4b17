// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text.h"

#include <vector>

namespace io {

// Looks up the port layer's messages through one shared function pointer, falling back to the
// source text while it is null, and fills in their numbered marks.
Translation& TranslationSetting() {
    static Translation current = nullptr;
    return current;
}

std::string Translate(const char* context, const char* source) {
    const Translation current = TranslationSetting();
    return current ? current(context, source) : std::string(source);
}

std::string Format(const std::string& text, std::initializer_list<std::string> arguments) {
    const std::vector<std::string> values(arguments);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Only one digit is read, so "%10" is the first argument followed by a 0. A mark with no
        // argument, such as "%3" given two, stays in the text.
        const auto index = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            result += values[index];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace io
