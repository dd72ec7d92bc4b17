#include "TraceFile.h"

#include "CsvFormat.h"
#include "FileBeside.h"
#include "VcdFormat.h"

#include <QCoreApplication>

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
    FileBeside file(path);
    if (const auto problem = file.open())
        return writeProblem(path, *problem);
    return std::nullopt;
}

std::optional<QString> SaveTrace(const Recording& recording, const QString& path) {
    const auto format = FormatOfFile(path);
    if (!format)
        return wrongNameProblem(path);
    FileBeside file(path);
    if (const auto problem = file.open())
        return writeProblem(path, *problem);
    if (*format == TraceFormat::Vcd)
        WriteVcd(recording, file.device());
    else
        WriteCsv(recording, file.device());
    if (const auto problem = file.commit())
        return writeProblem(path, *problem);
    return std::nullopt;
}

} // namespace trace
