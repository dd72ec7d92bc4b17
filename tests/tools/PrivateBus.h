// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>

// A session bus of the test's own, so that a panel and its second start meet there and never
// on the desktop's bus; ended with the object. Stopped by SIGSTOP, it still accepts
// connections in the kernel's backlog and answers nothing.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    void stop();

    // Empty when dbus-daemon did not start.
    QString address;

private:
    QProcess daemon_;
};
