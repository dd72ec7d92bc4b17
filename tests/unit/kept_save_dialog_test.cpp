// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The trace's file dialog, made at the first Save and kept, so that later ones cost the monitor
// little; nothing of it exists before.
#include "PanelFixture.h"
#include "TraceWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class KeptSaveDialog : public PanelTest {
protected:
    KeptSaveDialog() { show(); }

    QFileDialog* kept() const {
        return form->findChild<QFileDialog*>(QStringLiteral("TraceFileDialog"));
    }

    // Presses "Save..." in the trace window and runs `inDialog` once the dialog is up.
    void saveWith(const std::function<void(QWidget* dialog)>& inDialog) {
        QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
        ASSERT_NE(form->traceWindow(), nullptr);
        bool ran = false;
        std::function<void()> whenUp;
        whenUp = [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) {
                QTimer::singleShot(1, form.get(), whenUp);
                return;
            }
            ran = true;
            inDialog(dialog);
        };
        QTimer::singleShot(0, form.get(), whenUp);
        QTest::mouseClick(form->traceWindow()->findChild<QPushButton*>("TraceSave"),
                          Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return ran && !QApplication::activeModalWidget(); }, 5s));
    }
};

TEST_F(KeptSaveDialog, TheFirstSaveMakesTheDialogTheNextOpensItAgainAndTheMonitorReadsOn) {
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(kept(), nullptr);
    std::int64_t reads = 0;
    const trace::Subscription counting =
        form->monitorSamples().listen([&reads](const trace::MonitorSample&) { ++reads; });
    QWidget* first = nullptr;
    for (int save = 0; save < 2; ++save)
        saveWith([&](QWidget* dialog) {
            if (first == nullptr)
                first = dialog;
            EXPECT_EQ(dialog, first);
            EXPECT_EQ(dialog, kept());
            reads = 0;
            timers.advanceStepwise(5ms);
            EXPECT_EQ(reads, 5);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
    ASSERT_NE(kept(), nullptr);
    EXPECT_FALSE(kept()->isVisible());
}

// One dialog for every asking: each starts at "trace.vcd" again, and a name typed without an
// ending gets the chosen type's.
TEST_F(KeptSaveDialog, EachSaveStartsAnewInTheFolderLastUsed) {
    QTemporaryDir folder;
    // The first dialog opens in the working folder: the test's.
    const QString working = QDir::currentPath();
    const auto back = qScopeGuard([&working] { QDir::setCurrent(working); });
    QDir::setCurrent(folder.path());
    const auto typeName = [](const QString& name) {
        return [name](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->text(), "trace.vcd");
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, name);
            QTest::keyClick(field, Qt::Key_Return);
        };
    };
    saveWith(typeName(QStringLiteral("first")));
    saveWith(typeName(QStringLiteral("second.csv")));
    EXPECT_TRUE(QFile::exists(folder.filePath("first.vcd")));
    EXPECT_TRUE(QFile::exists(folder.filePath("second.csv")));
    EXPECT_TRUE(errors.messages.isEmpty());
}

// The types offered are the trace formats, first the one offered first, named as always.
TEST_F(KeptSaveDialog, TheTypesOfferedAreTheTraceFormats) {
    saveWith([](QWidget* dialog) {
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        QStringList offered;
        for (int i = 0; i < types->count(); ++i)
            offered << types->itemText(i);
        EXPECT_EQ(offered, (QStringList{QStringLiteral("Value change dump (*.vcd)"),
                                        QStringLiteral("Comma-separated values (*.csv)")}));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

} // namespace
