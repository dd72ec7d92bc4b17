// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordToFile.h"

#include "FileWriter.h"
#include "TraceFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Gathers samples in memory from construction on and touches the disk only in save(). The
// constructor subscribes to the monitor, and to the sent bytes where given, and both feed the one
// recording. save() tries the path asked for, then a spare file in the temporary directory,
// reporting each outcome except plain success.
RecordToFile::RecordToFile(trace::SampleStream& monitor, QString path, trace::SampleStream* sent,
                           trace::GapLevels gaps)
    : path_(std::move(path)), gaps_(gaps),
      listening_(
          monitor.listen([this](const trace::MonitorSample& sample) { recording_.add(sample); })) {
    if (sent)
        sentListening_ =
            sent->listen([this](const trace::MonitorSample& byte) { recording_.addSent(byte); });
}

bool RecordToFile::save(const std::function<void(const QString&)>& say) const {
    const std::optional<QString> problem = trace::SaveTrace(recording_, path_, gaps_);
    if (!problem)
        return true;
    say(QStringLiteral("dorvikel: ") + *problem + u'\n');
    // A name of its own, made there by this program alone, that keeps the asked-for format.
    const auto format = trace::FormatOfFile(path_);
    // The suffix is lower-cased, so evening.VCD asks for a spare ending in .vcd.
    filewrite::FileWriter spare = filewrite::FileWriter::Fresh(
        QFile::encodeName(QDir::tempPath()).toStdString(), "dorvikel-trace-",
        QFile::encodeName(u'.' + QFileInfo(path_).suffix().toLower()).toStdString());
    // WriteTrace's result is a problem, so an empty one means the spare was written.
    if (format && !trace::WriteTrace(recording_, *format, spare, gaps_)) {
        say(QCoreApplication::translate("RecordToFile",
                                        "dorvikel: the trace was saved in %1 instead.\n")
                .arg(QFile::decodeName(QByteArray::fromStdString(spare.path()))));
        // Still false though the trace is kept: the caller turns this into a failing exit status.
        return false;
    }
    say(QCoreApplication::translate("RecordToFile",
                                    "dorvikel: the trace could not be saved anywhere, not even "
                                    "in the temporary directory %1.\n")
            .arg(QDir::tempPath()));
    return false;
}
