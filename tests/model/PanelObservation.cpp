// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelObservation.h"

#include <sstream>

void Trace::read(int port, int value, long times) {
    // Only the last entry can absorb a read, so anything recorded in between starts a new one and
    // the order is kept: three reads of 95 from port 889, a write, then one more such read give
    // three entries, the first with times at 3.
    if (!events_.empty() && events_.back().kind == TraceEvent::Read &&
        events_.back().port == port && events_.back().value == value) {
        events_.back().times += times;
        return;
    }
    events_.push_back({TraceEvent::Read, port, value, times});
}

void Trace::write(int port, int value) {
    // Writes are not merged: the same byte sent twice in a row stays two entries, because how
    // often a byte is sent is part of what is compared.
    events_.push_back({TraceEvent::Write, port, value});
}

void Trace::logLines(int count) {
    // The value holds the log's line count after the change, not the number of lines added, and
    // the port stays 0.
    events_.push_back({TraceEvent::LogLines, 0, count});
}

void Trace::close() {
    events_.push_back({TraceEvent::Close});
}

std::vector<TraceEvent> Trace::take() {
    std::vector<TraceEvent> step;
    // The swap leaves the member empty, so the first read of the next step opens its own entry
    // even when it equals the last one of this step.
    step.swap(events_);
    return step;
}

int TestReceiver::read(int port) const {
    switch (port) {
    case 888:
        return data_;
    case 890:
        return control_;
    case 889:
        // The low four bits are always set; 0x10 is added while bit 0 of control is clear, 0x40
        // while the low four bits of data are zero. At the start (data 0x00, control 0x0C) this
        // gives 0x5F; after 0x21 is written to port 888 it gives 0x1F.
        return 0x0F | ((control_ & 1) == 0 ? 0x10 : 0) | (data_ % 16 == 0 ? 0x40 : 0);
    default:
        // The value depends on the port alone, whatever was written. As 7 is odd, ports less than
        // 256 apart give different bytes, so a read from the wrong port shows up: port 632 gives
        // 75.
        return (port * 7 + 3) & 0xFF;
    }
}

void TestReceiver::write(int port, int value) {
    // A write to any other port, 889 included, changes nothing here.
    if (port == 888)
        data_ = value;
    else if (port == 890)
        control_ = value;
}

namespace {

// Readable and short: long runs of the same character are counted.
std::string text(const std::u16string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t run = 1;
        // Runs are measured on the original characters, before those outside ASCII turn into
        // question marks, so different letters in a row are not counted as one run.
        while (i + run < s.size() && s[i + run] == s[i])
            ++run;
        const char c = s[i] < 0x80 ? static_cast<char>(s[i]) : '?';
        // Eight equal characters are still written out; nine become the character followed by
        // {x9}.
        out += run > 8 ? std::string(1, c) + "{x" + std::to_string(run) + "}" : std::string(run, c);
        i += run;
    }
    return out;
}

std::string event(const TraceEvent& e) {
    std::ostringstream out;
    switch (e.kind) {
    case TraceEvent::Read:
        out << "read " << e.port << " = " << e.value;
        if (e.times > 1)
            out << " x" << e.times;
        break;
    case TraceEvent::Write:
        out << "write " << e.port << " = " << e.value;
        break;
    case TraceEvent::LogLines:
        out << "log now " << e.value << " lines";
        break;
    case TraceEvent::Close:
        out << "window closed";
        break;
    }
    return out.str();
}

std::string change(const RecordedChange& c) {
    // Indexed by the kind, so the order must stay that of RecordedChange::Kind.
    static const char* const kinds[] = {"level", "port mark", "gap", "sent"};
    std::ostringstream out;
    out << kinds[c.kind] << " at " << c.ms << " ms, port " << c.port;
    if (c.kind != RecordedChange::Gap)
        out << " = " << c.value;
    return out.str();
}

template <class T> std::string differs(const char* what, const T& expected, const T& seen) {
    std::ostringstream out;
    out << what << ": model " << expected << ", panel " << seen;
    return out.str();
}

std::string differs(const char* what, const std::u16string& expected, const std::u16string& seen) {
    // A UTF-16 string cannot be sent to a narrow stream, so both are made readable first; the
    // results are std::string, which picks the template above and not this overload again.
    return differs(what, '"' + text(expected) + '"', '"' + text(seen) + '"');
}

template <class T>
std::string firstOf(const char* what, const std::vector<T>& expected, const std::vector<T>& seen,
                    std::string (*show)(const T&), std::size_t from = 0) {
    // Runs to the longer list's end, so a missing or extra entry counts as a difference: with two
    // expected and three seen, index 2 reports "nothing" for the model. A start past both ends
    // compares nothing and gives an empty string.
    for (std::size_t i = from; i < std::max(expected.size(), seen.size()); ++i)
        if (i >= expected.size() || i >= seen.size() || !(expected[i] == seen[i]))
            return std::string(what) + ' ' + std::to_string(i) + ": model " +
                   (i < expected.size() ? show(expected[i]) : "nothing") + ", panel " +
                   (i < seen.size() ? show(seen[i]) : "nothing");
    return {};
}

std::string quoted(const std::u16string& s) {
    return '"' + text(s) + '"';
}

} // namespace

// Returns at the first mismatch, so the order of the checks decides what is reported: what
// happened in the step comes before what the panel shows after it. The model's side must be the
// first argument, as the messages label it so.
std::string Difference(const PanelObservation& expected, const PanelObservation& seen) {
    if (auto d = firstOf("this step's trace, event", expected.trace, seen.trace, event); !d.empty())
        return d;
    if (auto d = firstOf("this step's recorded change", expected.recorded, seen.recorded, change);
        !d.empty())
        return d;
    if (auto d = firstOf("this step's recorded byte sent", expected.sent, seen.sent, change);
        !d.empty())
        return d;
    if (expected.recordingEndMs != seen.recordingEndMs)
        return differs("the recording's length in ms", expected.recordingEndMs,
                       seen.recordingEndMs);
    if (auto d = firstOf("log line", expected.log, seen.log, quoted,
                         std::min(expected.logFrom, seen.logFrom));
        !d.empty())
        return d;
    // The table holds pointers, so the strings are not copied at every step.
    const std::pair<const char*, std::pair<const std::u16string*, const std::u16string*>> texts[] =
        {{"display", {&expected.display, &seen.display}},
         {"port box", {&expected.portText, &seen.portText}},
         {"station box", {&expected.stationText, &seen.stationText}},
         {"spin edit", {&expected.spinText, &seen.spinText}}};
    for (const auto& [what, pair] : texts)
        if (*pair.first != *pair.second)
            return differs(what, *pair.first, *pair.second);
    // Flags and counts are widened to one type so that a single loop serves them all; a flag is
    // therefore reported as 0 or 1.
    const std::pair<const char*, std::pair<std::int64_t, std::int64_t>> numbers[] = {
        {"gauge", {expected.gauge, seen.gauge}},
        {"tuning slider", {expected.tuning, seen.tuning}},
        {"speed slider", {expected.speed, seen.speed}},
        {"\"on\" down", {expected.onDown, seen.onDown}},
        {"\"of\" down", {expected.ofDown, seen.ofDown}},
        {"Power's tag", {expected.powerTag, seen.powerTag}},
        {"MUTE's tag", {expected.muteTag, seen.muteTag}},
        {"sleep armed", {expected.sleepArmed, seen.sleepArmed}},
        {"sleep delay", {expected.sleepInterval, seen.sleepInterval}},
        {"scanning", {expected.scanning, seen.scanning}},
        {"scan step", {expected.scanInterval, seen.scanInterval}},
        {"port box shows its error", {expected.portBoxError, seen.portBoxError}},
        {"notice open", {expected.notice, seen.notice}},
        {"closed", {expected.closed, seen.closed}}};
    for (const auto& [what, pair] : numbers)
        if (pair.first != pair.second)
            return differs(what, pair.first, pair.second);
    const std::pair<const char*, std::pair<const std::string*, const std::string*>> names[] = {
        {"gauge background", {&expected.gaugeBack, &seen.gaugeBack}},
        {"spin edit colour", {&expected.spinColour, &seen.spinColour}},
        {"Power's caption colour", {&expected.powerColour, &seen.powerColour}},
        {"MUTE's caption colour", {&expected.muteColour, &seen.muteColour}},
        {"focus", {&expected.focus, &seen.focus}}};
    // These are narrow strings, so a mismatch goes through the template and is printed without
    // quotes.
    for (const auto& [what, pair] : names)
        if (*pair.first != *pair.second)
            return differs(what, *pair.first, *pair.second);
    if (auto d = firstOf("station list item", expected.stationItems, seen.stationItems, quoted);
        !d.empty())
        return d;
    if (auto d = firstOf("error report", expected.errorReports, seen.errorReports, quoted);
        !d.empty())
        return d;
    if (auto d = firstOf("error box", expected.boxes, seen.boxes, quoted); !d.empty())
        return d;
    if (expected.noticeText != seen.noticeText)
        return differs("notice", expected.noticeText, seen.noticeText);
    // The line's text is the whole message: it is cut only where it is drawn.
    if (expected.status != seen.status)
        return differs("status line", expected.status, seen.status);
    if (expected.tuningLine != seen.tuningLine)
        return differs("tuning line", expected.tuningLine, seen.tuningLine);
    return {};
}
