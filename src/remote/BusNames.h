// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace remote {

// The panel's name on the session bus: whoever holds it is the one panel of the session.
inline const QString PanelService = QStringLiteral("org.dorvikel.dorvikel");
inline const QString MprisService = QStringLiteral("org.mpris.MediaPlayer2.dorvikel");
inline const QString ObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
inline const QString MprisInterface = QStringLiteral("org.mpris.MediaPlayer2");
inline const QString PlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
inline const QString PanelInterface = QStringLiteral("org.dorvikel.dorvikel.Panel");
// The Panel interface's method that raises the window; the commands' methods are in the
// command table, but for --tune with a frequency, which becomes this one.
inline const QString TuneFrequencyMethod = QStringLiteral("TuneFrequency");
// Scan or Shift+Scan, for scripts: no option of the command line becomes it.
inline const QString SeekMethod = QStringLiteral("Seek");
inline const QString ActivateMethod = QStringLiteral("Activate");
inline const QString NoSuchStationError =
    QStringLiteral("org.dorvikel.dorvikel.Error.NoSuchStation");
// A call whose action failed in the window (a station line that did not fit in a full log).
inline const QString CallFailedError = QStringLiteral("org.dorvikel.dorvikel.Error.Failed");
inline const QString NoCalibrationError =
    QStringLiteral("org.dorvikel.dorvikel.Error.NoCalibration");

// Longer than any station's name or place; a longer text is refused unread.
inline constexpr int LongestStationText = 64;

} // namespace remote
