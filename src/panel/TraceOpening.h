// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>
#include <initializer_list>

class QLineEdit;
class QWidget;

// The key that opens the port's trace from anywhere in the window: Ctrl+T, which no control of
// the window takes.
QKeySequence TraceKey();

// What the display's and the port box's tooltips add: how to open the trace.
QString TraceHint();

// Opens the trace by TraceKey anywhere in `window` and from an entry added at the end of each
// field's own context menu, the rest of the menu as it is.
void OfferTrace(QWidget* window, std::initializer_list<QLineEdit*> fields,
                const std::function<void()>& open);
