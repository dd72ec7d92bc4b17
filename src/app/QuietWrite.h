// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <sys/types.h>

// write(2), except that a pipe whose reader has gone gives EPIPE alone: its SIGPIPE, which would
// end the whole program, is held back in this thread and taken away. The signal's disposition,
// which programs started later inherit, is left as it was.
ssize_t WriteWithoutSigpipe(int fd, const char* data, std::size_t size);
