// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The window with the user's settings file changed by hand while the panel runs: a change
// taken in, a faulty edit that keeps the settings in use with one notice, and its mending.
#include "PanelFixture.h"
#include "RichEdit.h"
#include "SpeedButton.h"
#include "Timer.h"
#include "TrackBar.h"
#include "UserFilesToWindow.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class UserSettings : public PanelTest {
protected:
    UserSettings() {
        UseUserSettings(*form, path);
        show();
        form->Timer1->setEnabled(false);
        click(form->SpeedButton6); // on: the simulated band has a carrier near each station
    }

    // As an editor saves: a new file renamed over the old one.
    void save(const QByteArray& text) {
        QFile file(dir.filePath("new"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        ASSERT_EQ(::rename(QFile::encodeName(file.fileName()).constData(),
                           QFile::encodeName(path).constData()),
                  0);
    }

    // Scans from code 50 for three seconds, thirty steps, and gives the code it ended on: the
    // simulated station at 58 shows a carrier from 56 to 60, and a seek stops in its middle.
    int scanFrom50() {
        form->TrackBar1->setPosition(50);
        click(form->SpeedButton7);
        timers.advanceStepwise(3s);
        click(form->SpeedButton8);
        return form->TrackBar1->position();
    }

    QList<QMessageBox*> notices() const {
        QList<QMessageBox*> shown;
        for (QMessageBox* box : form->findChildren<QMessageBox*>("AccessNotice"))
            if (box->isVisible())
                shown << box;
        return shown;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("settings");
};

TEST_F(UserSettings, AnEditIsTakenInAFaultyOneKeepsTheSettingsWithOneNoticeUntilMended) {
    EXPECT_EQ(scanFrom50(), 80);

    save("carrier = pin 10 high\n");
    ASSERT_TRUE(WaitUntil([&] { return form->Carrier.has_value(); }, 5s));
    EXPECT_EQ(scanFrom50(), 58);
    EXPECT_EQ(form->RichEdit1->lines().last(), "09:05:07   carrier at code 58 (Классик)");

    const QByteArray faulty[] = {"carrier = pin 14 high\n", "# lamp\ncarrier = pin 10 loud\n"};
    for (int change = 0; change < 4; ++change) {
        save(faulty[change % 2]);
        ASSERT_TRUE(WaitUntil(
            [&] {
                const QList<QMessageBox*> shown = notices();
                return shown.size() == 1 &&
                       shown[0]->text().contains(change % 2 ? ", line 2: " : ", line 1: ");
            },
            5s))
            << change;
    }
    RunEventLoop(50ms);
    const QList<QMessageBox*> shown = notices();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0]->text().contains("The settings in use stay as they are until the file "
                                          "is mended."))
        << shown[0]->text().toStdString();
    EXPECT_EQ(scanFrom50(), 58);

    save("# no carrier pin\n");
    EXPECT_TRUE(WaitUntil([&] { return notices().isEmpty(); }, 5s));
    EXPECT_FALSE(form->Carrier.has_value());
    EXPECT_EQ(scanFrom50(), 80);
}

TEST_F(UserSettings, AFileTakenAwayLeavesNoSetting) {
    save("carrier = pin 10 high\n");
    ASSERT_TRUE(WaitUntil([&] { return form->Carrier.has_value(); }, 5s));
    QFile::remove(path);
    EXPECT_TRUE(WaitUntil([&] { return !form->Carrier.has_value(); }, 5s));
    EXPECT_TRUE(notices().isEmpty());
}

// A user without a station list has no folder of the program's yet: one made while the panel
// runs, with the settings in it, is seen.
using SettingsFolder = PanelTest;

TEST_F(SettingsFolder, MadeWhileThePanelRunsWithTheSettingsInItIsSeen) {
    QTemporaryDir config;
    UseUserSettings(*form, config.filePath("dorvikel/settings"));
    show();
    ASSERT_TRUE(QDir(config.path()).mkdir("dorvikel"));
    RunEventLoop(50ms);
    QFile file(config.filePath("dorvikel/settings"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("carrier = pin 12 low\n");
    file.close();
    EXPECT_TRUE(WaitUntil([&] { return form->Carrier == userfiles::CarrierPin{12, false}; }, 5s));
}

} // namespace
