// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The window with the user's own station list: its items and codes, a file with a fault, a
// file changed by hand while the panel runs, and a change that cannot be written.
#include "ComboBox.h"
#include "Controls.h"
#include "PanelFixture.h"
#include "Player.h"
#include "RichEdit.h"
#include "SimulatedReceiver.h"
#include "StationBook.h"
#include "TrackBar.h"
#include "UserFilesToWindow.h"
#include "io.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QStringList items(const tk::ComboBox* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    return names;
}

const QStringList BuiltIn{"Хит FM", "Мелодия", "Классик", "Русское", "Европа+"};

class UserStations : public PanelTest {
protected:
    QTemporaryDir dir;
    const QString path = dir.filePath("stations");
    QSignalSpy problems{form->Stations, &userfiles::StationBook::problem};
};

TEST_F(UserStations, TheListShowsTheFilesStationsAndAKeyboardPickTunesToTheirCodes) {
    writeFile(path, "# at the cottage\n7 Alpha\n130 <b>Beta</b>\n");
    form->Stations->useFile(path);
    EXPECT_EQ(items(form->ComboBox2), (QStringList{"Alpha", "<b>Beta</b>"}));
    EXPECT_EQ(form->ComboBox2->text(), " Радиостанц.");
    show();
    form->ComboBox2->setFocus();
    QTest::keyClick(form->ComboBox2, Qt::Key_Down);
    QTest::keyClick(form->ComboBox2, Qt::Key_Down);
    EXPECT_EQ(form->RichEdit1->lines().mid(1),
              (QStringList{"09:05:07   радио  Alpha", "09:05:07   радио  <b>Beta</b>"}));
    EXPECT_EQ(form->RichEdit1->toPlainText().count("<b>Beta</b>"), 1); // shown, not rendered
    EXPECT_EQ(port.writes(),
              (std::vector<PortOp>{Wrote(io::DataPort, 7), Wrote(io::DataPort, 130)}));
    EXPECT_EQ(problems.count(), 0);
}

TEST_F(UserStations, AFileWithAFaultKeepsTheBuiltInStationsAndSaysWhereItIs) {
    writeFile(path, "7 Alpha\n256 Beta\n");
    form->Stations->useFile(path);
    EXPECT_EQ(items(form->ComboBox2), BuiltIn);
    ASSERT_EQ(problems.count(), 1);
    EXPECT_TRUE(
        problems[0][0].toString().startsWith(path + ", line 2: the code 256 is outside 0 to 255\n"))
        << problems[0][0].toString().toStdString();
    pickStation(4);
    EXPECT_EQ(form->TrackBar1->position(), 204);
}

TEST_F(UserStations, AFileChangedByHandIsTakenInAndAFaultyEditKeepsTheListInUse) {
    writeFile(path, "7 Alpha\n");
    form->Stations->useFile(path);
    show();

    writeFile(path, "7 Alpha\n99 Gamma\n"); // an editor writing in place
    EXPECT_TRUE(WaitUntil([&] { return form->ComboBox2->count() == 2; }, 5s));
    pickStation(1);
    EXPECT_EQ(form->TrackBar1->position(), 99);

    writeFile(dir.filePath("new"), "1 Delta\n"); // an editor saving by renaming a new file
    QFile::remove(path);
    QFile::rename(dir.filePath("new"), path);
    EXPECT_TRUE(WaitUntil([&] { return items(form->ComboBox2) == QStringList{"Delta"}; }, 5s));

    writeFile(path, "1 Delta\nEpsilon\n");
    EXPECT_TRUE(WaitUntil([&] { return problems.count() == 1; }, 5s));
    EXPECT_EQ(items(form->ComboBox2), QStringList{"Delta"});

    QFile::remove(path); // no file of the user's: the built-in stations
    EXPECT_TRUE(WaitUntil([&] { return items(form->ComboBox2) == BuiltIn; }, 5s));
}

// As the program follows the user's list: a file rewritten with one fault after another keeps
// one notice up, with the last fault, and mending the file takes it away.
TEST_F(UserStations, FaultsOneAfterAnotherShowOneNoticeThatGoesWhenTheFileIsMended) {
    // The simulated band is the whole process's: given back as it was to the tests after this.
    const auto giveBack =
        qScopeGuard([band = io::SimulatedStationCodes()] { io::SimulatedStationCodes() = band; });
    writeFile(path, "7 Alpha\n");
    UseUserStations(*form, path);
    show();
    const auto notices = [this] {
        QList<QMessageBox*> shown;
        for (QMessageBox* box : form->findChildren<QMessageBox*>("AccessNotice"))
            if (box->isVisible())
                shown << box;
        return shown;
    };
    const QByteArray faulty[] = {"7 Alpha\n300 Far\n", "7 Alpha\nnonsense\n"};
    for (int change = 0; change < 10; ++change) {
        // Swapped in by a rename, as an editor saves: each change is a fault other than the last.
        writeFile(dir.filePath("new"), faulty[change % 2]);
        ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("new")).constData(),
                           QFile::encodeName(path).constData()),
                  0);
        ASSERT_TRUE(WaitUntil([&] { return problems.count() == change + 1; }, 5s)) << change;
        RunEventLoop(10ms);
    }
    const QList<QMessageBox*> shown = notices();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0]->text().contains("line 2: 'nonsense'")) << shown[0]->text().toStdString();

    writeFile(path, "7 Alpha\n8 Beta\n");
    EXPECT_TRUE(WaitUntil([&] { return notices().isEmpty(); }, 5s));
    EXPECT_EQ(items(form->ComboBox2), (QStringList{"Alpha", "Beta"}));
}

TEST_F(UserStations, AChangeThatCannotBeWrittenSaysSoAndTheWindowKeepsIt) {
    const QString folder = dir.filePath("config");
    const QString inFolder = folder + "/stations";
    QDir(dir.path()).mkdir("config");
    writeFile(inFolder, "7 Alpha\n");
    form->Stations->useFile(inFolder);
    // The folder gone and a file in its place: nothing can be written there any more.
    QDir(folder).removeRecursively();
    writeFile(folder, "");
    form->Stations->change({{"Alpha", 7}, {"Beta", 8}});
    ASSERT_EQ(problems.count(), 1);
    EXPECT_TRUE(problems[0][0].toString().startsWith("The station list could not be written to " +
                                                     inFolder))
        << problems[0][0].toString().toStdString();
    EXPECT_EQ(items(form->ComboBox2), (QStringList{"Alpha", "Beta"}));
}

TEST_F(UserStations, CommandsAndMediaControlsPickFromTheUsersList) {
    writeFile(path, "200 Alpha\n7 Beta\n90 Gamma\n1 D\n2 E\n3 F\n4 Seventh\n");
    form->Stations->useFile(path);
    const remote::Controls controls(*form);
    const remote::Player player(controls);
    EXPECT_EQ(player.stationNames(),
              (QStringList{"Alpha", "Beta", "Gamma", "D", "E", "F", "Seventh"}));
    EXPECT_EQ(player.findStation("7"), 6);
    EXPECT_EQ(player.findStation(" gAmma "), 2);
    EXPECT_EQ(player.findStation("8"), std::nullopt);

    player.tune(90);
    EXPECT_EQ(player.metadata().value("xesam:title").toString(), "Gamma");
    player.next(); // in the list's order, not the code's
    EXPECT_EQ(form->TrackBar1->position(), 1);
    EXPECT_EQ(player.metadata().value("xesam:title").toString(), "D");
    player.tune(4);
    player.next(); // past the last: the first
    EXPECT_EQ(form->TrackBar1->position(), 200);
    player.previous(); // before the first: the last
    EXPECT_EQ(form->TrackBar1->position(), 4);
    EXPECT_EQ(form->RichEdit1->lines().last(), "09:05:07   радио  Seventh");
}

} // namespace
