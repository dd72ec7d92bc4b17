// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Recording.h"
#include "VcdWriter.h"

#include <QString>
#include <span>

class QIODevice;

namespace trace {

enum class TraceFormat { Vcd, Csv };

// One format a trace is saved in. Adding a format is adding its TraceFormat, its row here and
// its writer; the name check, the texts that list the formats and the Save dialog's types come
// from the rows, and a test holds --record's help, both manual pages and the trace page to
// them.
struct TraceFormatRow {
    TraceFormat format;
    const char* ending;      // the file name's ending that asks for it, in any case
    const char* title;       // the Save dialog's name of the type, translated under "trace"
    const char* description; // what it is, within a sentence, translated under "trace"
    void (*write)(const Recording& recording, QIODevice& out, GapLevels gaps);
};

// The formats; the first is the one offered first.
std::span<const TraceFormatRow> TraceFormats();
const TraceFormatRow& TraceFormatOf(TraceFormat format);

// The endings, as a sentence gives the choice: ".vcd or .csv".
QString TraceEndingsInWords();
// The same, each with what it is: ".vcd (a value change dump) or .csv (...)".
QString TraceFormatsInWords();

} // namespace trace
