// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;
class QComboBox;
class QString;

// The display stays decimal, as the window defines it; its tooltip and accessible description
// add the byte in hex and binary and, for the port's three registers, the levels on the DB-25
// pins, kept current as the value or the port named in the box changes. The tooltip ends with
// `toolTipEnd`.
void ExplainDisplayInPins(QLineEdit* display, QComboBox* portBox, const QString& toolTipEnd);
