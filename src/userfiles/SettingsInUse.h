// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FollowedFile.h"
#include "SettingsFile.h"

#include <QObject>
#include <QString>

namespace userfiles {

// The user's settings in use and the file they are kept in, followed while the panel runs as
// the station list is: a change is read again and taken in, and a file taken away leaves no
// setting. A file with a fault is never half-used: the settings in use stay, and the fault is
// told once, however often the file is written with it.
class SettingsInUse : public QObject {
    Q_OBJECT

public:
    explicit SettingsInUse(QObject* parent = nullptr);

    // Without a fault, always.
    const SettingsReading& settings() const { return settings_; }

    // Reads the settings from this file and follows it from now on.
    void useFile(const QString& path);

signals:
    void settingsChanged();
    // A fault in the file: plain text, for the user; `first` on the reading at start, when the
    // settings in use are none.
    void problem(const QString& text, bool first);
    // The fault told last is over: the file reads without one.
    void mended();

private:
    void readFile(bool first);

    QString path_;
    SettingsReading settings_;
    QString fault_;
    FollowedFile file_;
};

} // namespace userfiles
