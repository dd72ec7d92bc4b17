// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of trace formats against the name check and the texts that list the formats.
#include "ParsedArguments.h"
#include "TraceFile.h"
#include "TraceFormats.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each format is asked for by its ending in any case, and only at the name's end.
TEST(TraceFormats, EachFormatIsAskedForByItsEndingInAnyCase) {
    for (const trace::TraceFormatRow& row : trace::TraceFormats()) {
        const QString ending = QString::fromLatin1(row.ending);
        EXPECT_EQ(trace::FormatOfFile(QStringLiteral("trace") + ending), row.format) << row.ending;
        EXPECT_EQ(trace::FormatOfFile(QStringLiteral("TRACE") + ending.toUpper()), row.format)
            << row.ending;
        EXPECT_EQ(trace::FormatOfFile(QStringLiteral("trace") + ending + QStringLiteral(".txt")),
                  std::nullopt)
            << row.ending;
    }
}

// A name of no format is refused with every format listed, in the words each language has
// always used: the Save's refusal and --record's mistake on the command line.
TEST(TraceFormats, ANameOfNoFormatIsRefusedWithEveryFormatListed) {
    const struct {
        const char* translation; // nullptr: English, the code's own
        const char* refusal;
        const char* mistake;
    } cases[] = {
        {nullptr,
         "The trace file t.txt must be named .vcd (a value change dump) or .csv (comma-separated "
         "values).",
         "dorvikel: --record needs a file named .vcd or .csv, or - for standard output, not "
         "'t.txt'"},
        {":/i18n/dorvikel_ru.qm",
         "Имя файла записи t.txt должно оканчиваться на .vcd (дамп изменений значений) или .csv "
         "(значения через запятую).",
         "dorvikel: --record требует файл с именем на .vcd или .csv либо - для стандартного "
         "вывода, а не «t.txt»"},
    };
    for (const auto& each : cases) {
        QTranslator language;
        if (each.translation != nullptr) {
            ASSERT_TRUE(language.load(QString::fromLatin1(each.translation)));
            QCoreApplication::installTranslator(&language);
        }
        EXPECT_EQ(trace::TraceFileProblem(QStringLiteral("t.txt")).value_or(QString()),
                  QString::fromUtf8(each.refusal));
        const CommandLine line = ParseArguments({"--record", "t.txt"});
        EXPECT_EQ(line.exitCode, UsageError);
        EXPECT_EQ(line.answer.section(u'\n', 0, 0), QString::fromUtf8(each.mistake));
        QCoreApplication::removeTranslator(&language);
    }
}

} // namespace
