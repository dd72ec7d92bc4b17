// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActivationToken.h"

#include <QGuiApplication>
#include <algorithm>

namespace remote {

namespace {

constexpr char TokenVariable[] = "XDG_ACTIVATION_TOKEN";

} // namespace

// The bounds let '!' to '~' through and shut out the blank (0x20) and DEL (0x7F), so toLatin1 in
// RaiseWithToken loses no character.
bool IsActivationToken(const QString& text) {
    return !text.isEmpty() && text.size() <= LongestActivationToken &&
           std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7F; });
}

void RaiseWithToken(const Controls& controls, const QString& token) {
    const bool passed =
        IsActivationToken(token) && QGuiApplication::platformName().startsWith(u"wayland");
    if (passed)
        qputenv(TokenVariable, token.toLatin1());
    controls.raiseWindow();
    // The same flag guards setting and unsetting, so a refused token leaves a variable that was
    // already in the environment as it is.
    if (passed)
        qunsetenv(TokenVariable);
}

} // namespace remote
