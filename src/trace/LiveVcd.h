// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MonitorSample.h"
#include "Recording.h"
#include "VcdWriter.h"

#include <string>

namespace trace {

// The monitor's reads as a value change dump written as they come, for a reader that shows them
// live. The header comes first, so it names the ports before any is read: the receiver's three
// registers, 888, 889 and 890; a read of any other port shows as the wire "other_port". The
// bytes the panel sends to 888 and 890 have their scopes too ("sent888", "sent890").
class LiveVcd {
public:
    explicit LiveVcd(GapLevels gaps);

    void add(const MonitorSample& sample);
    // A byte the panel wrote to 888 or 890.
    void addSent(const MonitorSample& sent);
    // What was written since the last take, the header first, with the time on to the last read.
    std::string take();
    // The rest, with the dump's length: the last of it.
    std::string finish();

private:
    // Turns reads into changes as the saved recording does; it keeps no more than a read's
    // changes, at most two (a gap and the read after it), counted through its dropped ones.
    Recording changes_{2};
    std::uint64_t written_ = 0;
    VcdWriter writer_;
};

} // namespace trace
