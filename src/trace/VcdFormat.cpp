// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VcdFormat.h"

#include "SentWires.h"
#include "WireNames.h"

#include <QIODevice>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace trace {
namespace {

constexpr int BitsPerPort = 8;

// A wire's short code in the dump: printable characters from '!' to '~', as many as needed.
std::string codeOf(std::size_t index) {
    constexpr std::size_t Digits = '~' - '!' + 1;
    std::string code;
    do {
        code += static_cast<char>('!' + index % Digits);
        index /= Digits;
    } while (index > 0);
    return code;
}

class VcdWriter {
public:
    VcdWriter(const Recording& recording, QIODevice& out) : recording_(recording), out_(out) {
        for (const Change& change : recording.changes())
            if (!scopes_.contains(change.port)) {
                const std::size_t scope = scopes_.size();
                scopes_.emplace(change.port, scope);
            }
        levels_.assign(scopes_.size() * BitsPerPort, 'x');
        inverted_.assign(scopes_.size(), 0);
        for (const auto& [port, scope] : scopes_)
            for (int bit = 0; bit < BitsPerPort; ++bit)
                if (WireOf(port, bit).inverted)
                    inverted_[scope] |= static_cast<std::uint8_t>(1U << bit);
        for (const Change& change : recording.sent())
            if (!sentScopes_.contains(change.port))
                sentScopes_.emplace(change.port, SentWiresOf(change.port));
        for (auto& [port, wires] : sentScopes_) {
            sentFirst_[port] = sentLevels_.size();
            sentLevels_.resize(sentLevels_.size() + wires.size(), 'x');
        }
    }

    void write() {
        writeHeader();
        line("#0");
        line("$dumpvars");
        for (std::size_t wire = 0; wire < levels_.size(); ++wire)
            line('x' + codeOf(wire));
        gap_ = recording_.dropped() > 0 ? '1' : '0';
        line(gap_ + codeOf(gapWire()));
        for (std::size_t wire = 0; wire < sentLevels_.size(); ++wire)
            line('x' + codeOf(sentWire(wire)));
        line("$end");
        // Both lists run in time: merged, the dump's times never go back.
        const std::deque<Change>& sent = recording_.sent();
        auto next = sent.begin();
        for (const Change& change : recording_.changes()) {
            for (; next != sent.end() && next->ms < change.ms; ++next)
                writeSent(*next);
            writeChange(change);
        }
        for (; next != sent.end(); ++next)
            writeSent(*next);
        line('#' + std::to_string(recording_.endMs()));
    }

private:
    void writeHeader() {
        // Comments only here: a reader as common as sigrok's stops at one among the changes.
        std::string about = "DORVIKEL monitor trace: one scope a port read, one wire a bit, x "
                            "where the level is unknown; the wire gap is 1 where it is unknown "
                            "on every port";
        if (!sentScopes_.empty())
            about += "; a scope sent888 or sent890 for each register the panel wrote, one wire a "
                     "pin, at the level last sent there";
        if (recording_.dropped() > 0)
            about += "; the oldest " + std::to_string(recording_.dropped()) +
                     " changes were dropped to keep the recording within its bound";
        line("$comment " + about + " $end");
        line("$timescale 1 ms $end");
        std::vector<std::uint16_t> ports(scopes_.size());
        for (const auto& [port, scope] : scopes_)
            ports[scope] = port;
        for (std::size_t scope = 0; scope < ports.size(); ++scope) {
            line("$scope module port_" + std::to_string(ports[scope]) + " $end");
            for (int bit = 0; bit < BitsPerPort; ++bit)
                line("$var wire 1 " + codeOf(scope * BitsPerPort + bit) + ' ' +
                     WireOf(ports[scope], bit).name + " $end");
            line("$upscope $end");
        }
        for (const auto& [port, wires] : sentScopes_) {
            line("$scope module " + SentScopeOf(port) + " $end");
            for (std::size_t wire = 0; wire < wires.size(); ++wire)
                line("$var wire 1 " + codeOf(sentWire(sentFirst_.at(port) + wire)) + ' ' +
                     wires[wire].name + " $end");
            line("$upscope $end");
        }
        line("$scope module monitor $end");
        line("$var wire 1 " + codeOf(gapWire()) + " gap $end");
        line("$upscope $end");
        line("$enddefinitions $end");
    }

    void moveTo(std::int64_t ms) {
        if (ms != time_) {
            time_ = ms;
            line('#' + std::to_string(time_));
        }
    }

    void writeSent(const Change& change) {
        moveTo(change.ms);
        const std::vector<SentWire>& wires = sentScopes_.at(change.port);
        const std::size_t first = sentFirst_.at(change.port);
        for (std::size_t wire = 0; wire < wires.size(); ++wire) {
            const bool high =
                (((change.value >> wires[wire].bit) & 1) != 0) != wires[wire].inverted;
            const char level = high ? '1' : '0';
            if (sentLevels_[first + wire] != level) {
                sentLevels_[first + wire] = level;
                line(level + codeOf(sentWire(first + wire)));
            }
        }
    }

    void writeChange(const Change& change) {
        moveTo(change.ms);
        const std::size_t scope = scopes_.at(change.port);
        if (change.mark == Mark::Gap) {
            setUnknown(scope);
            setGap('1');
            return;
        }
        setGap('0');
        if (current_ && *current_ != scope)
            setUnknown(*current_);
        current_ = scope;
        const unsigned levels = change.value ^ inverted_[scope];
        for (int bit = 0; bit < BitsPerPort; ++bit)
            set_(scope * BitsPerPort + bit, ((levels >> bit) & 1) != 0 ? '1' : '0');
    }

    void setUnknown(std::size_t scope) {
        for (int bit = 0; bit < BitsPerPort; ++bit)
            set_(scope * BitsPerPort + bit, 'x');
    }

    void set_(std::size_t wire, char level) {
        if (levels_[wire] == level)
            return;
        levels_[wire] = level;
        line(level + codeOf(wire));
    }

    std::size_t gapWire() const { return levels_.size(); }
    std::size_t sentWire(std::size_t index) const { return gapWire() + 1 + index; }

    void setGap(char level) {
        if (gap_ == level)
            return;
        gap_ = level;
        line(level + codeOf(gapWire()));
    }

    void line(const std::string& text) {
        out_.write(text.data(), static_cast<qint64>(text.size()));
        out_.write("\n", 1);
    }

    const Recording& recording_;
    QIODevice& out_;
    std::map<std::uint16_t, std::size_t> scopes_; // port -> its scope, in order of first read
    std::vector<char> levels_;                    // each wire's level as last written
    std::vector<std::uint8_t> inverted_;          // each scope's bits the port inverts
    std::optional<std::size_t> current_;          // the scope of the port being read
    std::map<std::uint16_t, std::vector<SentWire>> sentScopes_; // register -> its pins' wires
    std::map<std::uint16_t, std::size_t> sentFirst_; // register -> its first in sentLevels_
    std::vector<char> sentLevels_;                   // each sent wire's level as last written
    char gap_ = '0';
    std::int64_t time_ = 0;
};

} // namespace

void WriteVcd(const Recording& recording, QIODevice& out) {
    VcdWriter(recording, out).write();
}

} // namespace trace
