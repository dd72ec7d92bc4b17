// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messages.h"

#include "RemoteWords.h"
#include "VisibleText.h"

#include <algorithm>

namespace remote {

// Composes the lines that tell the user how a start or a call ended; the functions only build and
// return text, and printing or showing it is left to the caller. Texts that open with the
// program's name end in a line break, ready to print, while the others are bare, to be shown in
// the window or set inside another message. Reasons that come from the bus or the running panel
// pass through tk::Visible before they join a printed line.
QString Messages::raised() {
    return Words::tr("dorvikel: a panel is already running in this session; it is brought to "
                     "the front.\n");
}

QString Messages::mediaPlayerNameHeld(const QString& name, qint64 holder) {
    // The number is made a string first because the form of arg that fills several places in one
    // pass takes only strings.
    return Words::tr("dorvikel: another program (process %1) holds the name %2 on the session "
                     "bus, so the desktop's media controls and keys reach it, not this panel; a "
                     "second start's commands still reach the panel. Close that program and "
                     "start the panel again to use them.\n")
        .arg(QString::number(holder), name);
}

QString Messages::mediaPlayerNameRefused(const QString& name, const QString& reason) {
    return Words::tr("dorvikel: the session bus refused the name %1 (%2), so the desktop's "
                     "media controls and keys do not reach this panel; a second start's "
                     "commands still do.\n")
        .arg(name, tk::Visible(reason));
}

QString Messages::newPanelOptionWhileRunning(const QStringList& options) {
    return Words::tr("dorvikel: a panel is already running in this session, and only a new panel "
                     "takes %1: close the running one first, or leave it out (Ctrl+T in the "
                     "running panel opens its trace).\n")
        .arg(options.join(QStringLiteral(", ")));
}

// The station asked for and the list come from the command line and the running panel: any
// line break or control character in them is shown, not acted on.
QString Messages::noSuchStation(const QString& station, const QStringList& names) {
    QStringList shown;
    std::transform(names.begin(), names.end(), std::back_inserter(shown),
                   [](const QString& name) { return tk::Visible(name); });
    // One arg call fills all three places together, so a "%2" inside the station's text is not
    // mistaken for the place of the list.
    return Words::tr("dorvikel: there is no station '%1'; the list: %2 (or a place in it, 1 to "
                     "%3).\n")
        .arg(tk::Visible(station), shown.join(QStringLiteral(", ")), QString::number(names.size()));
}

QString Messages::tunedToFrequency(int code, const QString& megahertz) {
    return Words::tr("dorvikel: tuned to code %1, ≈ %2 MHz.\n").arg(code).arg(megahertz);
}

QString Messages::frequencyRefused(const QString& reason) {
    // The reason is a finished sentence from the panel's error reply, so only the prefix is added.
    // The closing line break stays outside tk::Visible, which would otherwise show it as a
    // character.
    return QStringLiteral("dorvikel: ") + tk::Visible(reason) + u'\n';
}

QString Messages::callFailed(const QString& method, const QString& failure) {
    return Words::tr("%1 failed: %2").arg(method, failure);
}

// The reason is whatever the owner of the panel's name answered, line breaks and all.
QString Messages::failedInPanel(const QString& reason) {
    return Words::tr("dorvikel: the running panel could not carry out the command (%1).\n")
        .arg(tk::Visible(reason));
}

QString Messages::callFailedInWindow(const QString& failure) {
    return Words::tr("A media control or command failed: %1").arg(failure);
}

QString Messages::noAnswer(const QString& reason) {
    return Words::tr("dorvikel: the running panel did not answer (%1).\n").arg(tk::Visible(reason));
}

// This becomes the reason inside noAnswer: a bound of 15000 ms is passed as 15 and reads "no
// answer within 15 s" between its brackets.
QString Messages::notInTime(int seconds) {
    return Words::tr("no answer within %1 s").arg(seconds);
}

} // namespace remote
