// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Every test runs with a QApplication on the offscreen platform, in the Fusion style the
// program uses, with configuration, state and cache folders of its own, so that nothing a test
// does (a file dialog's history, a kept control line) reaches the user's own files; a test that
// crashes is named.
#include "CrashNamesTest.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests to register them with ctest; a list needs no application, and
    // the build's output then holds none of the platform's warnings.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        qputenv(folder, QFile::encodeName(home.filePath(QString::fromLatin1(folder))));
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    NameTheTestOnACrash();
    return RUN_ALL_TESTS();
}
