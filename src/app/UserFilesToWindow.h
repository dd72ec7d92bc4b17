// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TForm1;

// The user's own files in their configuration folder. A fault in one goes to standard error and
// to a notice beside the panel, and leaves the panel as it is without the file.

// Gives the window the user's station list from this file and follows the file from then on;
// keeps the simulated band's stations on the list's codes. A change from the window that
// cannot be written is told the same way.
void UseUserStations(TForm1& form, const QString& path);

// Gives the window the carrier's status pin and the calibration from the user's settings file,
// where it gives them, follows the file from then on, and keeps a calibration made in the
// window there; shows the receiver as the last run left it when the file asks for that start
// as the panel starts.
void UseUserSettings(TForm1& form, const QString& path);
