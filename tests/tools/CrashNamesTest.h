// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A test that crashes the program says so under its own name on standard error, before the
// crash goes on as it would have (the shell's "Segmentation fault", a sanitizer's report, a
// core): a brief run prints nothing else of a test until it ends.
void NameTheTestOnACrash();
