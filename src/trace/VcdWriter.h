// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Recording.h"
#include "SentWires.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace trace {

// How a dump shows the ticks the monitor missed: the wire "gap" (scope "monitor") is 1 through
// them either way.
enum class GapLevels : std::uint8_t {
    Unknown, // x, as GTKWave draws it
    Held,    // the last level read, for readers that draw x as 0 (sigrok, PulseView)
};

// What a dump holds besides the ports' wires.
struct VcdLayout {
    std::vector<std::uint16_t> ports; // a scope each ("port_888"), in this order
    GapLevels gaps = GapLevels::Unknown;
    std::uint64_t dropped = 0; // the oldest changes dropped: the start is unknown
    // A dump written as the reads come declares its ports before knowing which are read: the
    // wire "other_port" (scope "monitor") is 1 while the monitor reads one it has no wires for.
    bool otherPorts = false;
    // The registers the panel wrote: a scope each ("sent888"), a wire a pin it drives.
    std::vector<std::uint16_t> sentRegisters = {};
};

// An IEEE 1364 value change dump at the monitor's 1 ms, written a part at a time into text()
// for whoever takes it: the header, then the changes in their order. One wire a bit of each
// port, named with its port; only the port being read has levels, the others' wires are x.
class VcdWriter {
public:
    explicit VcdWriter(VcdLayout layout);

    void writeHeader();
    void writeChange(const Change& change);
    // A byte the panel wrote to one of the layout's sent registers.
    void writeSent(const Change& change);
    // Time on to `ms` (never back), so that a reader shows the levels held until then.
    void advanceTo(std::int64_t ms);
    // The dump's last timestamp: its length.
    void writeEnd(std::int64_t ms);

    std::string& text() { return text_; }

private:
    void setUnknown(std::size_t scope);
    void set_(std::size_t wire, char level);
    std::size_t gapWire() const { return levels_.size(); }
    std::size_t otherWire() const { return levels_.size() + 1; }
    std::size_t sentWire(std::size_t index) const {
        return levels_.size() + (layout_.otherPorts ? 2 : 1) + index;
    }
    void setGap(char level);
    void setOther(char level);
    void line(const std::string& content);

    VcdLayout layout_;
    std::map<std::uint16_t, std::size_t> scopes_;              // port -> its scope
    std::vector<char> levels_;                                 // each wire's level as last written
    std::vector<std::uint8_t> inverted_;                       // each scope's bits the port inverts
    std::optional<std::size_t> current_;                       // the scope of the port being read
    std::map<std::uint16_t, std::vector<SentWire>> sentWires_; // register -> its pins' wires
    std::map<std::uint16_t, std::size_t> sentFirst_; // register -> its first in sentLevels_
    std::vector<char> sentLevels_;                   // each sent wire's level as last written
    char gap_ = '0';
    char other_ = '0';
    std::int64_t time_ = 0;
    std::string text_;
};

} // namespace trace
