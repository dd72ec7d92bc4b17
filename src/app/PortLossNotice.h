// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace io {
class FallbackPort;
}
class TForm1;

// When the way to the port is lost mid-run, tells the user why (on standard error, on the
// status line and in a notice that blocks nothing) and that the simulated receiver goes on.
void NoticePortLoss(io::FallbackPort& port, TForm1& form);
