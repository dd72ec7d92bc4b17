// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The conversion's rules written out as plainly as possible, to check the real one against.
std::optional<std::int32_t> ReferenceStrToInt(const std::u16string& text);
