// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortBackend.h"
#include "SimulatedReceiver.h"
#include "io.h"

#include <map>
#include <ostream>
#include <vector>

// A port that records every operation; reads come from values set by the test, or else from
// a simulated receiver, so that registers read back what was written.
struct PortOp {
    enum Kind { Read, Write };
    Kind kind;
    int port;
    int value;
    bool operator==(const PortOp&) const = default;
};

inline PortOp Wrote(int port, int value) {
    return {PortOp::Write, port, value};
}
inline PortOp ReadOp(int port, int value) {
    return {PortOp::Read, port, value};
}

std::ostream& operator<<(std::ostream& out, const PortOp& op);

class RecordingPort : public io::PortBackend {
public:
    std::uint8_t read(std::uint16_t port) override;
    void write(std::uint16_t port, std::uint8_t value) override;

    void setReading(int port, int value) { readings_[port] = value; }
    std::vector<PortOp> writes() const;
    std::vector<PortOp> ops;

private:
    std::map<int, int> readings_;
    io::SimulatedReceiver receiver_;
};

// Installs a recording port as the way InPort and OutPort go for the life of a scope.
class ScopedRecordingPort : public RecordingPort {
private:
    io::ScopedPortBackend use_{*this};
};
