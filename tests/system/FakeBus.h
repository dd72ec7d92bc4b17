// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

// A session bus that is not one: a Unix socket that accepts every connection and then answers
// nothing, or answers the authentication and the Hello call and nothing after them. Served on
// a thread of its own until it is destroyed.
class FakeBus {
public:
    enum class Answers { Nothing, HelloOnly };

    explicit FakeBus(Answers answers);
    ~FakeBus();
    FakeBus(const FakeBus&) = delete;
    FakeBus& operator=(const FakeBus&) = delete;

    // For DBUS_SESSION_BUS_ADDRESS; empty when the socket could not be made.
    QString address;

private:
    void serve();

    Answers answers_;
    QTemporaryDir dir_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    std::thread thread_;
};
