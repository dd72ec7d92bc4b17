// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace traceview {

// Asks where to save the trace: the file dialog, a name typed without an ending given the
// chosen type's. Empty when the user cancels, or declines to replace a file already there.
QString ChooseTraceFile(QWidget* parent);

} // namespace traceview
