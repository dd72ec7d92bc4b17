/*
 * Records port operations, plays the hardware behind the port, and words the first difference
 * between two observations. Operations are kept in the order they are made, with repeated reads
 * folded into one entry, while the registers answer reads from what was last written. The
 * comparison walks traffic first, then the log, then the single values, and stops at the first
 * mismatch.
 */
#include "PanelObservation.h"

#include <sstream>

void Traffic::read(int port, int value) {
    // Folds only into the entry directly before: three equal reads in a row are one entry with
    // times 3, but a write in between starts a new one.
    if (!events_.empty() && !events_.back().write && events_.back().port == port &&
        events_.back().value == value) {
        ++events_.back().times;
        return;
    }
    events_.push_back({false, port, value, 1});
}

void Traffic::write(int port, int value) {
    events_.push_back({true, port, value, 1});
}

int TestReceiver::read(int port) const {
    switch (port) {
    case 888:
        return data_;
    case 890:
        return control_;
    case 889:
        // 0x10 is set while control bit 0 is clear, 0x40 while the low four data bits are. The
        // starting 0x0C and 0x00 meet both: 0x0F | 0x10 | 0x40 = 0x5F.
        return 0x0F | ((control_ & 1) == 0 ? 0x10 : 0) | (data_ % 16 == 0 ? 0x40 : 0);
    default:
        // Port 891, for one, gives 6240 & 0xFF = 96.
        return (port * 7 + 3) & 0xFF;
    }
}

void TestReceiver::write(int port, int value) {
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
        while (i + run < s.size() && s[i + run] == s[i])
            ++run;
        const char c = s[i] < 0x80 ? static_cast<char>(s[i]) : '?';
        // Eight equal characters are still written out; nine become the character and {x9}.
        out += run > 8 ? std::string(1, c) + "{x" + std::to_string(run) + "}" : std::string(run, c);
        i += run;
    }
    return out;
}

std::string event(const PortEvent& e) {
    std::ostringstream out;
    out << (e.write ? "write " : "read ") << e.port << " = " << e.value;
    if (e.times > 1)
        out << " x" << e.times;
    return out.str();
}

template <class T> std::string differs(const char* what, const T& expected, const T& seen) {
    std::ostringstream out;
    out << what << ": model " << expected << ", panel " << seen;
    return out.str();
}

} // namespace

std::string Difference(const PanelObservation& expected, const PanelObservation& seen) {
    const auto& et = expected.traffic;
    const auto& st = seen.traffic;
    // Runs to the end of the longer list, so an operation missing on either side is found. Counts
    // are compared too: five equal reads against six is a difference.
    for (std::size_t i = 0; i < std::max(et.size(), st.size()); ++i)
        if (i >= et.size() || i >= st.size() || !(et[i] == st[i]))
            return "port traffic, operation " + std::to_string(i) + ": model " +
                   (i < et.size() ? event(et[i]) : "nothing") + ", panel " +
                   (i < st.size() ? event(st[i]) : "nothing");
    for (std::size_t i = 0; i < std::max(expected.log.size(), seen.log.size()); ++i)
        if (i >= expected.log.size() || i >= seen.log.size() || expected.log[i] != seen.log[i])
            return "log line " + std::to_string(i) + ": model \"" +
                   (i < expected.log.size() ? text(expected.log[i]) : "(none)") + "\", panel \"" +
                   (i < seen.log.size() ? text(seen.log[i]) : "(none)") + "\"";
    if (expected.display != seen.display)
        return differs("display", text(expected.display), text(seen.display));
    if (expected.gauge != seen.gauge)
        return differs("gauge", expected.gauge, seen.gauge);
    if (expected.sleepArmed != seen.sleepArmed)
        return differs("sleep armed", expected.sleepArmed, seen.sleepArmed);
    if (expected.sleepInterval != seen.sleepInterval)
        return differs("sleep delay", expected.sleepInterval, seen.sleepInterval);
    if (expected.scanning != seen.scanning)
        return differs("scanning", expected.scanning, seen.scanning);
    if (expected.scanInterval != seen.scanInterval)
        return differs("scan step", expected.scanInterval, seen.scanInterval);
    if (expected.errorReports != seen.errorReports)
        return differs("error reports", expected.errorReports, seen.errorReports);
    if (expected.closed != seen.closed)
        return differs("closed", expected.closed, seen.closed);
    return {};
}
