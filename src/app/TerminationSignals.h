// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Blocks SIGINT, SIGTERM and SIGHUP in this thread and every thread started after it, so that
// they arrive as events instead of killing the process. Call before the application object.
void BlockTerminationSignals();

// Closes the window when one of those signals arrives, as if the user had closed it, so the
// program ends through its ordinary path.
void CloseOnTerminationSignals(QWidget* window);

// If one of those signals closed the window, ends the process by that same signal with its
// default action, so that a shell or a script sees an interrupted program (status 128 + the
// signal's number). Otherwise returns.
void EndByTerminationSignal();
