// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Remarks.h"

#include <cstdio>

namespace io {

// Hands each remark to the function held in one shared static pointer, or prints it to standard
// error while that pointer is null.
Remarker& RemarkerSetting() {
    static Remarker current = nullptr;
    return current;
}

void Remark(const std::string& text) {
    if (const Remarker current = RemarkerSetting())
        current(text);
    else
        std::fprintf(stderr, "dorvikel: %s\n", text.c_str());
}

} // namespace io
