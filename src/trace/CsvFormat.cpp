// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvFormat.h"

#include <QIODevice>
#include <string>

namespace trace {
namespace {

const char* markName(Mark mark) {
    switch (mark) {
    case Mark::Level:
        return "";
    case Mark::Port:
        return "port";
    case Mark::Gap:
        return "gap";
    }
    return "";
}

} // namespace

void WriteCsv(const Recording& recording, QIODevice& out) {
    out.write("time_ms,port,value,mark\n");
    if (recording.dropped() > 0)
        out.write("0,,,dropped\n");
    for (const Change& change : recording.changes()) {
        std::string row = std::to_string(change.ms) + ',' + std::to_string(change.port) + ',';
        if (change.mark != Mark::Gap)
            row += std::to_string(change.value);
        row += ',';
        row += markName(change.mark);
        row += '\n';
        out.write(row.data(), static_cast<qint64>(row.size()));
    }
    const std::string end = std::to_string(recording.endMs()) + ",,,end\n";
    out.write(end.data(), static_cast<qint64>(end.size()));
}

} // namespace trace
