// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileWriter.h"
#include "Recording.h"
#include "TraceFormats.h"
#include "VcdWriter.h"

#include <QString>
#include <optional>

namespace trace {

// The format a trace file's name asks for by its ending, in any case.
std::optional<TraceFormat> FormatOfFile(const QString& path);

// What is wrong with saving a trace at `path`, before anything is recorded: a name that asks
// for no format, or a place where no file can be made. Nothing is left there.
std::optional<QString> TraceFileProblem(const QString& path);

// Writes the recording in the format its name asks for, atomically: the file appears whole or
// not at all, and a file already there stays as it was if writing fails. Returns what went
// wrong, naming the file.
std::optional<QString> SaveTrace(const Recording& recording, const QString& path,
                                 GapLevels gaps = GapLevels::Unknown);

// Writes the recording in this format through the program's one writer, which this opens and
// commits; gives the system's reason when it fails, and then the writer has left nothing.
std::optional<QString> WriteTrace(const Recording& recording, TraceFormat format,
                                  filewrite::FileWriter& file, GapLevels gaps = GapLevels::Unknown);

} // namespace trace
