// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a test of one control needs to drive it as a user would, without the main window.

#include "ErrorReport.h"
#include "QtPrinters.h"

#include <QStringList>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

class QWidget;

using namespace std::chrono_literals;

// Runs the event loop until the condition holds or the time is up; says whether it held.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// Runs the event loop for a span of time, as the program's own loop would run.
void RunEventLoop(std::chrono::milliseconds span);

// Types text into a widget as key presses, one character at a time; any script.
void TypeText(QWidget* widget, const QString& text);

// What a tooltip shows on the screen: Qt takes one that looks like markup for rich text.
QString ShownByToolTip(const QString& tip);

// Captures what the error report would show, for the life of a scope.
class CapturedErrors {
public:
    QStringList messages;

private:
    tk::ScopedErrorPresenter capture_{[this](const QString& message) { messages << message; }};
};
