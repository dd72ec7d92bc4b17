// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Call at the start of main. A file size limit inherited from the shell (ulimit -f) would end
// the program by SIGXFSZ in the middle of a save, saying nothing and leaving a partial file;
// with the signal ignored the write fails with EFBIG instead, and the save takes the path of a
// full disk: it says so, tries the spare file and removes what it began.
void FailWritesPastTheFileSizeLimit();
