#include "TraceFile.h"

#include "CsvFormat.h"
#include "VcdFormat.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace trace {
namespace {

// The trace's words, translated under the context "trace".
class Words {
    Q_DECLARE_TR_FUNCTIONS(trace)
};

QString wrongNameProblem(const QString& path) {
    return Words::tr("The trace file %1 must be named .vcd (a value change dump) or .csv "
                     "(comma-separated values).")
        .arg(path);
}

QString writeProblem(const QString& path, const QString& reason) {
    // Both texts go in at once: with two chained calls, a "%2" within the path would be taken for
    // the reason's place.
    return Words::tr("The trace could not be written to %1 (%2). Choose another place.")
        .arg(path, reason);
}

} // namespace

std::optional<TraceFormat> FormatOfFile(const QString& path) {
    if (path.endsWith(QStringLiteral(".vcd"), Qt::CaseInsensitive))
        return TraceFormat::Vcd;
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return TraceFormat::Csv;
    return std::nullopt;
}

std::optional<QString> TraceFileProblem(const QString& path) {
    if (!FormatOfFile(path))
        return wrongNameProblem(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeProblem(path, file.errorString());
    file.cancelWriting();
    return std::nullopt;
}

std::optional<QString> SaveTrace(const Recording& recording, const QString& path) {
    const auto format = FormatOfFile(path);
    if (!format)
        return wrongNameProblem(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeProblem(path, file.errorString());
    if (*format == TraceFormat::Vcd)
        WriteVcd(recording, file);
    else
        WriteCsv(recording, file);
    // Flushed here, not left to commit: Qt's commit() keeps a file whose last buffered part
    // failed to reach the disk (a full disk, the file size limit), cut short.
    if (!file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return writeProblem(path, reason);
    }
    if (!file.commit())
        return writeProblem(path, file.errorString());
    return std::nullopt;
}

} // namespace trace
