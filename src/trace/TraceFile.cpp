// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceFile.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>

namespace trace {
namespace {

// The trace's words, translated under the context "trace".
class Words {
    // Gives Words a static tr(), so that the plain functions below can translate their texts.
    Q_DECLARE_TR_FUNCTIONS(trace)
};

QString wrongNameProblem(const QString& path) {
    return Words::tr("The trace file %1 must be named %2.").arg(path, TraceFormatsInWords());
}

QString writeProblem(const QString& path, const QString& reason) {
    return Words::tr("The trace could not be written to %1 (%2). Choose another place.")
        .arg(path, reason);
}

// Takes an errno value; strerror's text is in the locale's encoding, hence fromLocal8Bit.
QString reasonOf(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

filewrite::FileWriter writerAt(const QString& path) {
    return filewrite::FileWriter(QFile::encodeName(path).toStdString());
}

} // namespace

// The first row whose ending fits decides: RUN.VCD gives Vcd, and a name that fits no row gives
// nullopt.
std::optional<TraceFormat> FormatOfFile(const QString& path) {
    for (const TraceFormatRow& row : TraceFormats())
        if (path.endsWith(QLatin1String(row.ending), Qt::CaseInsensitive))
            return row.format;
    return std::nullopt;
}

// Tries the place by really opening a writer there, as a save would, and lets it go without a
// commit.
std::optional<QString> TraceFileProblem(const QString& path) {
    if (!FormatOfFile(path))
        return wrongNameProblem(path);
    filewrite::FileWriter file = writerAt(path);
    if (const int error = file.open(); error != 0)
        return writeProblem(path, reasonOf(error));
    return std::nullopt;
}

// Checks the name before a writer is made, then wraps the bare reason from WriteTrace in a message
// with the path.
std::optional<QString> SaveTrace(const Recording& recording, const QString& path, GapLevels gaps) {
    const auto format = FormatOfFile(path);
    if (!format)
        return wrongNameProblem(path);
    filewrite::FileWriter file = writerAt(path);
    if (const auto problem = WriteTrace(recording, *format, file, gaps))
        return writeProblem(path, *problem);
    return std::nullopt;
}

// Opens, writes, flushes and commits in that order and returns at the first failure, so commit is
// reached only when the device has reported no error.
std::optional<QString> WriteTrace(const Recording& recording, TraceFormat format,
                                  filewrite::FileWriter& file, GapLevels gaps) {
    if (const int error = file.open(); error != 0)
        return reasonOf(error);
    {
        // Lives in a block of its own so that it is gone, its buffer with it, before the commit.
        QFile device;
        // DontCloseHandle leaves the descriptor open when the QFile goes, because the writer still
        // needs it for the commit.
        if (!device.open(file.descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return device.errorString();
        // The row's function returns nothing, so a failure inside it shows only in the device's
        // error afterwards.
        TraceFormatOf(format).write(recording, device, gaps);
        // A write that failed on the way (a full disk, the file size limit) leaves its error
        // even where the last buffered part reaches the disk.
        if (device.error() != QFileDevice::NoError || !device.flush())
            return device.errorString();
    }
    if (const int error = file.commit(); error != 0)
        return reasonOf(error);
    return std::nullopt;
}

} // namespace trace
