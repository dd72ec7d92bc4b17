// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvFormat.h"

#include <QIODevice>
#include <deque>
#include <string>

namespace trace {
namespace {

// Writes a recording as rows of text: a header, a dropped row if needed, the changes and the sent
// writes merged by time, and an end row. One lambda in WriteCsv builds the rows of both lists, and
// markName gives their last field.
const char* markName(Mark mark) {
    switch (mark) {
    case Mark::Level:
        return "";
    case Mark::Port:
        return "port";
    case Mark::Gap:
        return "gap";
    case Mark::Sent:
        return "sent";
    }
    return "";
}

} // namespace

void WriteCsv(const Recording& recording, QIODevice& out) {
    out.write("time_ms,port,value,mark\n");
    if (recording.dropped() > 0)
        out.write("0,,,dropped\n");
    // Both lists run in time: merged, the rows' times never go back.
    const std::deque<Change>& sent = recording.sent();
    auto next = sent.begin();
    const auto writeRow = [&out](const Change& change) {
        std::string row = std::to_string(change.ms) + ',' + std::to_string(change.port) + ',';
        // Recording stores a filler 0 for a gap, which must not pass for a level.
        if (change.mark != Mark::Gap)
            row += std::to_string(change.value);
        row += ',';
        row += markName(change.mark);
        row += '\n';
        out.write(row.data(), static_cast<qint64>(row.size()));
    };
    for (const Change& change : recording.changes()) {
        // Strictly less, so at equal times the change comes first: a change at 5 and writes at 4
        // and 5 come out as 4 sent, 5 change, 5 sent.
        for (; next != sent.end() && next->ms < change.ms; ++next)
            writeRow(*next);
        writeRow(change);
    }
    for (; next != sent.end(); ++next)
        writeRow(*next);
    const std::string end = std::to_string(recording.endMs()) + ",,,end\n";
    out.write(end.data(), static_cast<qint64>(end.size()));
}

} // namespace trace
