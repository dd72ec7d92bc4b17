// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScopedSwap.h"

#include <initializer_list>
#include <string>

namespace io {

// The port layer's own words pass through here so that the application can give them in the
// user's language; without a translation they stay English. The English text is the key.
using Translation = std::string (*)(const char* context, const char* source);

// The translation in use; nullptr is English. Changed only through ScopedTranslation.
Translation& TranslationSetting();
using ScopedTranslation = seam::ScopedSwap<Translation, &TranslationSetting>;

// The source text in the user's language. The context keeps one meaning per key.
std::string Translate(const char* context, const char* source);

// Puts the arguments in place of %1, %2... (up to %9); an argument is never read for marks.
std::string Format(const std::string& text, std::initializer_list<std::string> arguments);

} // namespace io
