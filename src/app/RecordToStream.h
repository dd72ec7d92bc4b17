// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LiveVcd.h"
#include "SampleStream.h"

#include <QTimer>
#include <functional>
#include <string>
#include <unistd.h>

// --record -: the monitor's reads as a value change dump on standard output while they come,
// handed on at the screen's pace, for a reader that shows the port live (shmidcat into GTKWave,
// sigrok-cli). A reader that goes away, or one that takes nothing for long, ends the recording
// and never the panel, and is said on `say`. The panel never waits on the reader: a pipe is
// written without blocking, and what it cannot take yet waits for the next turn.
class RecordToStream {
public:
    using Say = std::function<void(const QString&)>;

    // With `sent`, the bytes the panel writes go into the dump beside the reads.
    RecordToStream(trace::SampleStream& monitor, trace::SampleStream* sent, trace::GapLevels gaps,
                   Say say, int fd = STDOUT_FILENO);
    ~RecordToStream();
    RecordToStream(const RecordToStream&) = delete;
    RecordToStream& operator=(const RecordToStream&) = delete;

    // At close: the rest and the recording's length, waiting a second at most for the reader.
    void finish();

private:
    void handOn();
    // Writes as much as the reader takes now; false once the recording has ended.
    bool write();
    void end(const QString& why);

    int fd_;
    int savedFlags_ = -1; // the descriptor's own, put back at the end
    Say say_;
    trace::LiveVcd vcd_;
    std::string waiting_;
    bool ended_ = false;
    QTimer pace_;
    trace::Subscription listening_;
    trace::Subscription sentListening_;
};
