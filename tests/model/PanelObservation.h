// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// One thing that happens in the receiver's or the log's sight, in order: a port operation
// (consecutive identical reads counted in one entry, so that a minute of monitoring stays
// short), a change of the log's line count, or the window closing.
struct TraceEvent {
    enum Kind { Read, Write, LogLines, Close };
    Kind kind;
    int port = 0;
    int value = 0;
    long times = 1;
    bool operator==(const TraceEvent&) const = default;
};

// The trace of one side, handed over a step at a time.
class Trace {
public:
    void read(int port, int value, long times = 1);
    void write(int port, int value);
    void logLines(int count);
    void close();
    // What happened since the last take.
    std::vector<TraceEvent> take();

private:
    std::vector<TraceEvent> events_;
};

// A change the recording of the monitor's reads keeps: its millisecond from the recording's
// start, the port (its low 16 bits), the byte, and what changed.
struct RecordedChange {
    enum Kind { Level, Port, Gap, Sent };
    std::int64_t ms = 0;
    int port = 0;
    int value = 0; // 0 for a gap: no level is known from there
    Kind kind = Level;
    bool operator==(const RecordedChange&) const = default;
};

// The hardware on the other side of the port, the same for the model and the real panel: the
// data and control registers read back what was written (from a booted PC's 0x00 and 0x0C),
// the status register shows power and a carrier, and every other port a value of its own.
class TestReceiver {
public:
    int read(int port) const;
    void write(int port, int value);

private:
    int data_ = 0x00;
    int control_ = 0x0C;
};

// What the receiver's parallel-port device says when its adapter is pulled out in the middle of a
// run: every operation from then on fails with it.
inline constexpr char DeviceLostReason[] =
    "/dev/parport0 failed (No such device). Check that the parallel-port adapter is still "
    "connected.";

// The locales a run may start in: their time separators differ (':' and '.'), and so do their
// decimal separators, which the spin edit accepts.
enum class RunLocale { C, Finnish, Count };

inline constexpr std::size_t NoLogChange = std::numeric_limits<std::size_t>::max();

// What a user and the receiver can see of the panel after a step.
struct PanelObservation {
    std::vector<TraceEvent> trace; // this step's only
    // The monitor's reads as a trace records them: the changes it kept in this step, and its
    // length, the millisecond after the last read.
    std::vector<RecordedChange> recorded; // this step's only
    std::vector<RecordedChange> sent;     // what the panel wrote, as recorded: this step's only
    std::int64_t recordingEndMs = 0;
    std::vector<std::u16string> log;
    // The log's lines from this one on may have changed since the side's last observation; those
    // before it did not (NoLogChange: none did). After a step that matched, lines that neither
    // side changed still match, so the logs are compared from the lower of the two.
    std::size_t logFrom = 0;
    std::u16string display;
    int gauge = 0;
    std::string gaugeBack;
    int tuning = 0;
    int speed = 0;
    std::u16string portText;
    std::u16string stationText;
    std::vector<std::u16string> stationItems;
    std::u16string spinText;
    std::string spinColour;
    bool onDown = false;
    bool ofDown = false;
    std::string powerColour;
    int powerTag = 0;
    std::string muteColour;
    int muteTag = 0;
    std::string focus;
    bool sleepArmed = false;
    std::int64_t sleepInterval = 0;
    bool scanning = false;
    std::int64_t scanInterval = 0;
    std::vector<std::u16string> errorReports;
    bool portBoxError = false;
    std::u16string status;
    // The line under it: the code and the byte sent (no calibration in a walk).
    std::u16string tuningLine;
    // The notice that the way to the port was lost, while it is open, as plain text.
    bool notice = false;
    std::u16string noticeText;
    // The texts of the modal error boxes shown so far.
    std::vector<std::u16string> boxes;
    bool closed = false;
};

// The first difference between what the model expects and what the panel shows; empty if none.
std::string Difference(const PanelObservation& expected, const PanelObservation& seen);
