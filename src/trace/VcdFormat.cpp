// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VcdFormat.h"

#include <QIODevice>
#include <vector>

namespace trace {
namespace {

// Handed on a part at a time: a full recording's dump is tens of megabytes.
constexpr std::size_t PartBytes = 1 << 16;

void handOn(std::string& text, QIODevice& out) {
    out.write(text.data(), static_cast<qint64>(text.size()));
    text.clear();
}

} // namespace

void WriteVcd(const Recording& recording, QIODevice& out, GapLevels gaps) {
    VcdLayout layout{{}, gaps, recording.dropped(), false};
    std::vector<bool> seen(1 << 16);
    for (const Change& change : recording.changes())
        if (!seen[change.port]) {
            seen[change.port] = true;
            layout.ports.push_back(change.port);
        }
    VcdWriter writer(std::move(layout));
    writer.writeHeader();
    for (const Change& change : recording.changes()) {
        writer.writeChange(change);
        if (writer.text().size() >= PartBytes)
            handOn(writer.text(), out);
    }
    writer.writeEnd(recording.endMs());
    handOn(writer.text(), out);
}

} // namespace trace
