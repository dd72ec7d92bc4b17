// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiveVcd.h"

#include <utility>

namespace trace {

// Turns the monitor's reads into dump text as they arrive. Reads and sent bytes go through a small
// Recording, the changes that come of them go to the writer, and take or finish moves out the text
// gathered since the last call.
LiveVcd::LiveVcd(GapLevels gaps) : writer_(VcdLayout{{888, 889, 890}, gaps, 0, true, {888, 890}}) {
    writer_.writeHeader();
}

void LiveVcd::add(const MonitorSample& sample) {
    changes_.add(sample);
    const std::uint64_t made = changes_.dropped() + changes_.changes().size();
    const auto& kept = changes_.changes();
    // What this read added is made less written_: with 7 written and 9 made, the last two kept are
    // new.
    for (auto change = kept.end() - static_cast<std::ptrdiff_t>(made - written_);
         change != kept.end(); ++change)
        writer_.writeChange(*change);
    written_ = made;
}

void LiveVcd::addSent(const MonitorSample& sent) {
    changes_.addSent(sent);
    writer_.writeSent(changes_.sent().back());
}

std::string LiveVcd::take() {
    // endMs is one past the last read or write.
    if (!changes_.changes().empty())
        writer_.advanceTo(changes_.endMs() - 1);
    return std::exchange(writer_.text(), {});
}

std::string LiveVcd::finish() {
    writer_.writeEnd(changes_.endMs());
    return std::exchange(writer_.text(), {});
}

} // namespace trace
