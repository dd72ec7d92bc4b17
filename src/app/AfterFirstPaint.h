// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Runs work once the window has painted for the first time, from the event loop right after
// that paint: for what the first sight of the window does not need, so that it comes sooner.
void AfterFirstPaint(QWidget& window, std::function<void()> work);
