// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's own texts that the command table builds or must keep up with.
#include "CommandTable.h"
#include "ParsedArguments.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The usage line after a mistake, and the mistake of two commands that set the same thing, in
// the words each language has always used (the commands after MUTE's are the table's to add).
TEST(UsageLine, TheCommandsInTheUsageLineAndTheirClashAreAsAlwaysInEitherLanguage) {
    const struct {
        const char* translation; // nullptr: English, the code's own
        const char* usageStart;  // up to the commands after these, which are the table's
        const char* usageEnd;
        const char* clash;
    } cases[] = {
        {nullptr,
         "Usage: dorvikel [--device path | --simulate] [--stations file] [--tune code | --station "
         "name] [--power on|off] [--mute on|off] ",
         " [--record file|-] [--record-gaps x|hold] [--trace]",
         "dorvikel: --tune and --station cannot go together"},
        {":/i18n/dorvikel_ru.qm",
         "Использование: dorvikel [--device путь | --simulate] [--stations файл] [--tune код | "
         "--station имя] [--power on|off] [--mute on|off] ",
         " [--record файл|-] [--record-gaps x|hold] [--trace]",
         "dorvikel: --tune и --station нельзя указывать вместе"},
    };
    for (const auto& each : cases) {
        QTranslator language;
        if (each.translation != nullptr) {
            ASSERT_TRUE(language.load(QString::fromLatin1(each.translation)));
            QCoreApplication::installTranslator(&language);
        }
        const CommandLine clash = ParseArguments({"--tune", "94", "--station", "3"});
        EXPECT_EQ(clash.exitCode, UsageError);
        EXPECT_EQ(clash.answer.section(u'\n', 0, 0), QString::fromUtf8(each.clash));
        const QString usage = clash.answer.section(u'\n', 1, 1);
        EXPECT_TRUE(usage.startsWith(QString::fromUtf8(each.usageStart))) << usage.toStdString();
        EXPECT_TRUE(usage.endsWith(QString::fromUtf8(each.usageEnd))) << usage.toStdString();
        QCoreApplication::removeTranslator(&language);
    }
}

// --diagnose refuses every command, and says so by name: a command added to the table and not
// to that mistake fails here.
TEST(UsageLine, DiagnoseNamesEveryCommandItRefuses) {
    const QString refusal = ParseArguments({"--diagnose", "--power", "on"}).answer;
    const QString first = refusal.section(u'\n', 0, 0);
    for (const remote::CommandRow& row : remote::CommandRows())
        EXPECT_TRUE(first.contains(QStringLiteral("--") + QString::fromLatin1(row.option)))
            << row.option << " not in: " << first.toStdString();
}

} // namespace
