// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VcdFormat.h"

#include <QIODevice>
#include <deque>
#include <set>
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
    std::set<std::uint16_t> written;
    for (const Change& change : recording.sent())
        written.insert(change.port);
    layout.sentRegisters.assign(written.begin(), written.end());
    VcdWriter writer(std::move(layout));
    writer.writeHeader();
    // Both lists run in time: merged, the dump's times never go back.
    const std::deque<Change>& sent = recording.sent();
    auto next = sent.begin();
    for (const Change& change : recording.changes()) {
        for (; next != sent.end() && next->ms < change.ms; ++next)
            writer.writeSent(*next);
        writer.writeChange(change);
        if (writer.text().size() >= PartBytes)
            handOn(writer.text(), out);
    }
    for (; next != sent.end(); ++next)
        writer.writeSent(*next);
    writer.writeEnd(recording.endMs());
    handOn(writer.text(), out);
}

} // namespace trace
