// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VcdWriter.h"

#include "WireNames.h"

#include <utility>

namespace trace {
namespace {

// Builds a value change dump as text in memory, which the caller takes through text(). The
// constructor numbers the wires, writeHeader declares them with their first levels, writeChange
// and writeSent then add what changes, and writeEnd closes with the length. The last level of each
// wire is remembered, so a line is added only where a level differs. The port at place n in the
// layout has wires n * 8 to n * 8 + 7.
constexpr int BitsPerPort = 8;

// A wire's short code in the dump: printable characters from '!' to '~', as many as needed.
std::string codeOf(std::size_t index) {
    constexpr std::size_t Digits = '~' - '!' + 1;
    std::string code;
    // The lowest digit comes first, and the loop runs at least once so that 0 has a code too: 0
    // gives !, 93 gives ~ and 94 gives the two characters !".
    do {
        code += static_cast<char>('!' + index % Digits);
        index /= Digits;
    } while (index > 0);
    return code;
}

} // namespace

VcdWriter::VcdWriter(VcdLayout layout) : layout_(std::move(layout)) {
    for (const std::uint16_t port : layout_.ports)
        scopes_.emplace(port, scopes_.size());
    levels_.assign(layout_.ports.size() * BitsPerPort, 'x');
    // A mask for each port, a bit set where the wire is inverted; writeChange applies it to the
    // whole byte at once.
    inverted_.assign(layout_.ports.size(), 0);
    for (const auto& [port, scope] : scopes_)
        for (int bit = 0; bit < BitsPerPort; ++bit)
            if (WireOf(port, bit).inverted)
                inverted_[scope] |= static_cast<std::uint8_t>(1U << bit);
    for (const std::uint16_t port : layout_.sentRegisters) {
        // Where this register's levels begin in sentLevels_: after 888 with its 8 wires, those of
        // 890 begin at 8.
        sentFirst_.emplace(port, sentLevels_.size());
        const auto& wires = sentWires_.emplace(port, SentWiresOf(port)).first->second;
        sentLevels_.resize(sentLevels_.size() + wires.size(), 'x');
    }
}

// Must run once, before any change is written: the later lines use the codes declared here, and
// setGap compares with the gap_ set here.
void VcdWriter::writeHeader() {
    // Comments only here: a reader as common as sigrok's stops at one among the changes.
    std::string about = "DORVIKEL monitor trace: one scope a port read, one wire a bit named "
                        "with its port, x where the level is unknown; the wire gap is 1 where "
                        "the monitor missed ticks";
    if (layout_.gaps == GapLevels::Held)
        about += ", through which the wires hold the last level read";
    if (layout_.otherPorts)
        about += "; written as it was read: the wire other_port is 1 while the monitor reads a "
                 "port without wires here";
    if (!layout_.sentRegisters.empty())
        about += "; a scope sent888 or sent890 for each register the panel wrote, one wire a "
                 "pin, at the level last sent there";
    if (layout_.dropped > 0)
        about += "; the oldest " + std::to_string(layout_.dropped) +
                 " changes were dropped to keep the recording within its bound";
    line("$comment " + about + " $end");
    line("$timescale 1 ms $end");
    for (std::size_t scope = 0; scope < layout_.ports.size(); ++scope) {
        const std::uint16_t port = layout_.ports[scope];
        line("$scope module port_" + std::to_string(port) + " $end");
        for (int bit = 0; bit < BitsPerPort; ++bit)
            line("$var wire 1 " + codeOf(scope * BitsPerPort + bit) + ' ' +
                 MonitoredWireName(port, bit) + " $end");
        line("$upscope $end");
    }
    for (const std::uint16_t port : layout_.sentRegisters) {
        line("$scope module " + SentScopeOf(port) + " $end");
        const std::vector<SentWire>& wires = sentWires_.at(port);
        for (std::size_t wire = 0; wire < wires.size(); ++wire)
            line("$var wire 1 " + codeOf(sentWire(sentFirst_.at(port) + wire)) + ' ' +
                 wires[wire].name + " $end");
        line("$upscope $end");
    }
    line("$scope module monitor $end");
    line("$var wire 1 " + codeOf(gapWire()) + " gap $end");
    if (layout_.otherPorts)
        line("$var wire 1 " + codeOf(otherWire()) + " other_port $end");
    line("$upscope $end");
    line("$enddefinitions $end");
    line("#0");
    line("$dumpvars");
    // Nothing has been read or sent yet, so these wires start at x, the level already in levels_
    // and sentLevels_.
    for (std::size_t wire = 0; wire < levels_.size(); ++wire)
        line('x' + codeOf(wire));
    // With changes dropped, the dump starts inside an unknown stretch; gap stays 1 until the first
    // change that is not a gap.
    gap_ = layout_.dropped > 0 ? '1' : '0';
    line(gap_ + codeOf(gapWire()));
    if (layout_.otherPorts)
        line(other_ + codeOf(otherWire()));
    for (std::size_t wire = 0; wire < sentLevels_.size(); ++wire)
        line('x' + codeOf(sentWire(wire)));
    line("$end");
}

// Brings the wires to the state after one change. At most one port has known levels at a time: the
// port read before goes to x when another takes its place.
void VcdWriter::writeChange(const Change& change) {
    advanceTo(change.ms);
    const auto found = scopes_.find(change.port);
    // Empty for a port that has no wires in this dump.
    const std::optional<std::size_t> scope =
        found == scopes_.end() ? std::nullopt : std::optional(found->second);
    // A gap leaves current_ and other_port alone, and with GapLevels::Held the port's wires as
    // well.
    if (change.mark == Mark::Gap) {
        if (scope && layout_.gaps == GapLevels::Unknown)
            setUnknown(*scope);
        setGap('1');
        return;
    }
    setGap('0');
    // Also taken when the new port has no wires here, since the old one is no longer being read.
    if (current_ && current_ != scope)
        setUnknown(*current_);
    current_ = scope;
    setOther(scope ? '0' : '1');
    if (!scope)
        return;
    // Undoes the inversion: with mask 0x80, the byte 0x80 gives 0 and the byte 0 gives 0x80.
    const unsigned levels = change.value ^ inverted_[*scope];
    for (int bit = 0; bit < BitsPerPort; ++bit)
        set_(*scope * BitsPerPort + bit, ((levels >> bit) & 1) != 0 ? '1' : '0');
}

// The port must be one of layout_.sentRegisters, or at throws.
void VcdWriter::writeSent(const Change& change) {
    advanceTo(change.ms);
    const std::vector<SentWire>& wires = sentWires_.at(change.port);
    const std::size_t first = sentFirst_.at(change.port);
    for (std::size_t wire = 0; wire < wires.size(); ++wire) {
        // The two sides differ when the pin is high: a 0 sent to an inverted bit gives false !=
        // true, so level 1.
        const bool high = (((change.value >> wires[wire].bit) & 1) != 0) != wires[wire].inverted;
        const char level = high ? '1' : '0';
        if (sentLevels_[first + wire] != level) {
            sentLevels_[first + wire] = level;
            line(level + codeOf(sentWire(first + wire)));
        }
    }
}

// Changes within one millisecond share a time line, and one that comes late is written at the time
// already reached, so the times never go back here.
void VcdWriter::advanceTo(std::int64_t ms) {
    if (ms <= time_)
        return;
    time_ = ms;
    line('#' + std::to_string(time_));
}

// Writes the time without advanceTo's check, so a recording with no changes still ends in a time
// line, #0.
void VcdWriter::writeEnd(std::int64_t ms) {
    time_ = ms;
    line('#' + std::to_string(ms));
}

// Goes through set_, so a bit already at x adds no line.
void VcdWriter::setUnknown(std::size_t scope) {
    for (int bit = 0; bit < BitsPerPort; ++bit)
        set_(scope * BitsPerPort + bit, 'x');
}

void VcdWriter::set_(std::size_t wire, char level) {
    if (levels_[wire] == level)
        return;
    levels_[wire] = level;
    line(level + codeOf(wire));
}

void VcdWriter::setGap(char level) {
    if (gap_ == level)
        return;
    gap_ = level;
    line(level + codeOf(gapWire()));
}

void VcdWriter::setOther(char level) {
    // Without otherPorts the wire was not declared in the header, so its code must not appear
    // among the changes.
    if (!layout_.otherPorts || other_ == level)
        return;
    other_ = level;
    line(level + codeOf(otherWire()));
}

void VcdWriter::line(const std::string& content) {
    text_ += content;
    text_ += '\n';
}

} // namespace trace
