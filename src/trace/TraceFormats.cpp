// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceFormats.h"

#include "CsvFormat.h"
#include "TableRow.h"
#include "VcdFormat.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace trace {

namespace {

constexpr std::array Rows{
    TraceFormatRow{TraceFormat::Vcd, ".vcd", QT_TRANSLATE_NOOP("trace", "Value change dump"),
                   QT_TRANSLATE_NOOP("trace", "a value change dump"),
                   [](const Recording& recording, QIODevice& out, GapLevels gaps) {
                       WriteVcd(recording, out, gaps);
                   }},
    // A CSV marks each gap in a row of its own: the gaps' levels are the dump's alone.
    TraceFormatRow{
        TraceFormat::Csv, ".csv", QT_TRANSLATE_NOOP("trace", "Comma-separated values"),
        QT_TRANSLATE_NOOP("trace", "comma-separated values"),
        [](const Recording& recording, QIODevice& out, GapLevels) { WriteCsv(recording, out); }},
};

// The choice between the texts, as a sentence gives it: "a, b or c".
QString oneOf(QStringList texts) {
    QString last = texts.takeLast();
    if (texts.isEmpty())
        return last;
    return QCoreApplication::translate("trace", "%1 or %2")
        .arg(texts.join(QStringLiteral(", ")), last);
}

} // namespace

std::span<const TraceFormatRow> TraceFormats() {
    return Rows;
}

const TraceFormatRow& TraceFormatOf(TraceFormat format) {
    return seam::RowOf(TraceFormats(), format, &TraceFormatRow::format);
}

QString TraceEndingsInWords() {
    QStringList endings;
    for (const TraceFormatRow& row : Rows)
        endings << QString::fromLatin1(row.ending);
    return oneOf(endings);
}

QString TraceFormatsInWords() {
    QStringList formats;
    for (const TraceFormatRow& row : Rows)
        formats << QStringLiteral("%1 (%2)").arg(
            QString::fromLatin1(row.ending), QCoreApplication::translate("trace", row.description));
    return oneOf(formats);
}

} // namespace trace
