// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary texts to the conversion: it must never crash and must agree with the plain
// reference model of the rules. An input is read as Latin-1 (text much like what users type),
// or, when its first byte is 0xFF, the rest as UTF-16 (any character at all).
#include "ReferenceStrToInt.h"
#include "StrToInt.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString text;
    if (size > 0 && data[0] == 0xFF) {
        std::u16string units((size - 1) / 2, u'\0');
        std::memcpy(units.data(), data + 1, units.size() * sizeof(char16_t));
        text = QString::fromStdU16String(units);
    } else {
        text =
            QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    const auto real = tk::TryStrToInt(text);
    const auto expected = ReferenceStrToInt(text.toStdU16String());
    if (real != expected) {
        std::fprintf(stderr, "disagreement on \"%s\": conversion %s, model %s\n",
                     text.toUtf8().constData(), real ? std::to_string(*real).c_str() : "rejects",
                     expected ? std::to_string(*expected).c_str() : "rejects");
        std::abort();
    }
    return 0;
}
