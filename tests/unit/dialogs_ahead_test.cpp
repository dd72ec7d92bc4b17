// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The trace's file dialog, made ahead so that opening it costs the monitor little.
#include "PanelFixture.h"
#include "TraceWindow.h"

#include <QApplication>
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

class DialogsAhead : public PanelTest {
protected:
    DialogsAhead() {
        show();
        form->prepareAhead();
    }

    QFileDialog* madeAhead() const {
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

TEST_F(DialogsAhead, TheSaveDialogMadeAheadIsTheOneThatOpensAndTheMonitorReadsOnMeanwhile) {
    QFileDialog* ahead = madeAhead();
    ASSERT_NE(ahead, nullptr);
    EXPECT_FALSE(ahead->isVisible());
    std::int64_t reads = 0;
    const trace::Subscription counting =
        form->monitorSamples().listen([&reads](const trace::MonitorSample&) { ++reads; });
    saveWith([&](QWidget* dialog) {
        EXPECT_EQ(dialog, ahead);
        timers.advanceStepwise(5ms);
        EXPECT_EQ(reads, 5);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(ahead->isVisible());
}

// One dialog for every asking: each starts at "trace.vcd" again, and a name typed without an
// ending gets the chosen type's.
TEST_F(DialogsAhead, EachSaveStartsAnewInTheFolderLastUsed) {
    QTemporaryDir folder;
    // A dialog other than the one made ahead opens in the working folder: the test's, too.
    const QString working = QDir::currentPath();
    const auto back = qScopeGuard([&working] { QDir::setCurrent(working); });
    QDir::setCurrent(folder.path());
    madeAhead()->setDirectory(folder.path());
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

} // namespace
