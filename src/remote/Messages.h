// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace remote {

// The statuses a start ends with when it cannot do what it was told: a mistake on the command
// line (as for any command-line program), or a failure outside it.
inline constexpr int MistakeStatus = 2;
inline constexpr int FailureStatus = 1;

// Where a line for the user goes (standard error, in the terminal's encoding).
using Say = std::function<void(const QString& text)>;

// The lines a start that hands over to the running panel ends with, in the user's language.
struct Messages {
    static QString raised();
    // The media player's name is another program's, or the bus refused it (the reason).
    static QString mediaPlayerNameHeld(const QString& name, qint64 holder);
    static QString mediaPlayerNameRefused(const QString& name, const QString& reason);
    static QString newPanelOptionWhileRunning(const QStringList& options);
    static QString noSuchStation(const QString& station, const QStringList& names);
    // --tune with a frequency: the code chosen and its byte's frequency in MHz, or the reason
    // none was.
    static QString tunedToFrequency(int code, const QString& megahertz);
    static QString frequencyRefused(const QString& reason);
    static QString failedInPanel(const QString& reason);
    static QString noAnswer(const QString& reason);
    // The reason for noAnswer when the bound on the whole hand-over ran out.
    static QString notInTime(int seconds);

    // A call's failure in the window: the call's error message, and what the window shows.
    static QString callFailed(const QString& method, const QString& failure);
    static QString callFailedInWindow(const QString& failure);
};

} // namespace remote
