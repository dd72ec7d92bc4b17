// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingPort.h"

#include "io.h"

// Keeps reads and writes in one list in call order, each with the value returned or sent, so a
// test can compare the whole exchange or the writes alone, and a failure prints it readably.
std::ostream& operator<<(std::ostream& out, const PortOp& op) {
    return out << (op.kind == PortOp::Read ? "read " : "write ") << op.port << " = " << op.value;
}

std::uint8_t RecordingPort::read(std::uint16_t port) {
    // A scripted value wins on every read of its port, and the receiver is then not asked. It is
    // cut to eight bits: 300 reads as 44.
    const auto scripted = readings_.find(port);
    const std::uint8_t value = scripted != readings_.end()
                                   ? static_cast<std::uint8_t>(scripted->second)
                                   : receiver_.read(port);
    ops.push_back(ReadOp(port, value));
    return value;
}

void RecordingPort::write(std::uint16_t port, std::uint8_t value) {
    // The receiver gets the write even when the port's readings are scripted.
    receiver_.write(port, value);
    ops.push_back(Wrote(port, value));
}

std::vector<PortOp> RecordingPort::writes() const {
    std::vector<PortOp> result;
    for (const PortOp& op : ops)
        if (op.kind == PortOp::Write)
            result.push_back(op);
    return result;
}
