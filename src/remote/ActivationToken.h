// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Controls.h"

#include <QString>

namespace remote {

// The token a Wayland launcher gives the program it starts (XDG_ACTIVATION_TOKEN), which lets
// that program's window take the focus. The compositors' tokens are short printable words.
inline constexpr int LongestActivationToken = 255;

// Whether a text from outside can be such a token: 1 to 255 printable ASCII characters, no
// blank among them. Anything else is not passed on to the toolkit.
bool IsActivationToken(const QString& text);

// Brings the window to the front as Raise does, with a second start's token where there is one
// (empty: none). Qt's Wayland plugin reads the token from the environment only, as the window
// asks for the focus; it is there for that moment alone, so that nothing else this process
// starts inherits it.
void RaiseWithToken(const Controls& controls, const QString& token);

} // namespace remote
