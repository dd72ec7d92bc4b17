// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Opening the display is the application object's first act. When the display leads nowhere or
// the platform Qt is told to use does not exist, Qt ends the process with a fatal error, its
// advice to reinstall and a core dump. While the guard stands, a fatal message of Qt's ends the
// program with the given message on standard error and status 1 instead; Qt's other messages
// pass as usual.
class DisplayGuard {
public:
    explicit DisplayGuard(QString failure);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

// The environment that names the display, as "NAME=value" pairs, for the failure's message;
// each value escaped whole (tk::Visible).
QString DisplaySettings();
