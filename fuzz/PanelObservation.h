#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One port operation; consecutive identical reads are counted in one entry, so that a minute
// of monitoring stays short.
struct PortEvent {
    bool write;
    int port;
    int value;
    long times;
    bool operator==(const PortEvent&) const = default;
};

class Traffic {
public:
    void read(int port, int value);
    void write(int port, int value);
    const std::vector<PortEvent>& events() const { return events_; }

private:
    std::vector<PortEvent> events_;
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

// What can be seen of the panel after a step.
struct PanelObservation {
    std::vector<PortEvent> traffic;
    std::vector<std::u16string> log;
    std::u16string display;
    int gauge = 0;
    bool sleepArmed = false;
    std::int64_t sleepInterval = 0;
    bool scanning = false;
    std::int64_t scanInterval = 0;
    int errorReports = 0;
    bool closed = false;
};

// The first difference between what the model expects and what the panel shows; empty if none.
std::string Difference(const PanelObservation& expected, const PanelObservation& seen);
