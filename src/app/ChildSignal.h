// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Call at the start of main. A launcher may start the program with SIGCHLD ignored, a
// disposition that an exec keeps: the kernel then reaps every child itself, and waitpid, by
// which the second start learns whether a panel already runs and the window collects its port
// server, fails with ECHILD. Puts back the default, which keeps every child's status.
void CollectChildren();
