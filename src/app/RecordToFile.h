// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Recording.h"
#include "SampleStream.h"
#include "VcdWriter.h"

#include <QString>
#include <functional>

// --record: the monitor's reads kept from start to close and saved then, at the window's
// close or a termination signal's. If the file cannot be written then, the recording goes to a
// new file in the temporary directory instead, so an evening's trace is not lost to a full disk
// or a removed folder. With `sent`, the bytes the panel writes are recorded beside the reads.
class RecordToFile {
public:
    RecordToFile(trace::SampleStream& monitor, QString path, trace::SampleStream* sent = nullptr,
                 trace::GapLevels gaps = trace::GapLevels::Unknown);

    // Saves the recording; says on `say` what went wrong and where the trace went instead.
    // False if it could not be saved where asked.
    bool save(const std::function<void(const QString&)>& say) const;

private:
    QString path_;
    trace::GapLevels gaps_;
    trace::Recording recording_;
    trace::Subscription listening_;
    trace::Subscription sentListening_;
};
