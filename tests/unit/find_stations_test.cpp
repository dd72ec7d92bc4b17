// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// "Find stations..." from the station list's menu, driven as a user does: the Menu key and the
// item's letter, the sweep over the band at the scan's speed, the stations found ticked and
// renamed with the keyboard, added with the mouse; and the offer at start.
#include "CalibrationInUse.h"
#include "CarrierRuns.h"
#include "ComboBox.h"
#include "FindStationsDialog.h"
#include "FindStationsOffer.h"
#include "PanelFixture.h"
#include "SimulatedReceiver.h"
#include "SpeedButton.h"
#include "StationBook.h"
#include "StationFile.h"
#include "Timer.h"
#include "TrackBar.h"
#include "io.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// Checks the search for stations from the bare run-finding function up to the whole panel.
// CarrierRunMiddles is tried first on plain vectors; the FindStations fixture then puts simulated
// carriers on the band, opens the dialog through the station list's menu and advances the
// fixture's timers by hand. Results are read from the recorded port operations, the dialog's table
// and the station file in a temporary folder. Tests put a list or a calibration in use before
// opening the sweep, since the names shown depend on both.
struct RunsCase {
    const char* what;
    std::vector<bool> carrierOn;
    std::vector<int> middles;
};

class CarrierRuns : public ::testing::TestWithParam<RunsCase> {};

TEST_P(CarrierRuns, GiveTheMiddleOfEachRun) {
    EXPECT_EQ(CarrierRunMiddles(GetParam().carrierOn), GetParam().middles);
}

// A run gives (first + last) / 2 rounded down: codes 1 to 3 give 2, codes 0 to 3 give 1. A single
// code without a carrier splits a run, so 0 to 2 and 4 give 1 and 4. A run that touches either end
// of the vector still counts.
INSTANTIATE_TEST_SUITE_P(
    Sweep, CarrierRuns,
    ::testing::Values(RunsCase{"none", {false, false, false}, {}},
                      RunsCase{"oneCode", {false, true, false}, {1}},
                      RunsCase{"oddRun", {false, true, true, true, false}, {2}},
                      RunsCase{"evenRunTakesTheLowerMiddle", {true, true, true, true}, {1}},
                      RunsCase{"runsAtBothEnds", {true, true, false, false, true}, {0, 4}},
                      RunsCase{"twoRunsApartByOne", {true, true, true, false, true}, {1, 4}}),
    [](const auto& info) { return std::string(info.param.what); });

// Must differ from 255, the last code swept, so that the return to it shows up as a write of its
// own after the sweep.
constexpr int Before = 77;

class FindStations : public PanelTest {
protected:
    FindStations() {
        // Carriers on 5-9, 56-60 and 198-203 (two stations side by side).
        io::SimulatedStationCodes() = {7, 58, 200, 201};
        form->Carrier = userfiles::CarrierPin{10, true};
        form->TrackBar2->setPosition(StepMs);
        click(form->SpeedButton6);
        form->TrackBar1->setPosition(Before);
    }
    ~FindStations() override { io::SimulatedStationCodes() = stationCodes_; }

    void useList(const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        form->Stations->useFile(path);
    }

    // The Menu key on the station list, then the item's letter.
    void chooseFromMenu(Qt::Key letter) {
        show();
        form->activateWindow();
        form->ComboBox2->setFocus();
        ASSERT_TRUE(WaitUntil([] { return QApplication::focusWidget() != nullptr; }, 2s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, letter);
    }

    FindStationsDialog* openSweep() {
        // Cleared before the menu opens, so the reads and writes counted later leave out those of
        // the fixture's set-up.
        forgetTraffic();
        chooseFromMenu(Qt::Key_F);
        return form->findStationsDialog();
    }

    // A key to the window that takes the keyboard: the dialog, while it is up.
    static void press(Qt::Key key) {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key);
    }

    bool sweepOpen() const {
        return form->findStationsDialog() && form->findStationsDialog()->isVisible();
    }

    // 256 codes at 5 ms come to 1280 ms. Running past the end is allowed: the first sweep test
    // calls this after 100 steps and still counts 256 reads.
    void sweepWhole() { timers.advanceStepwise(256 * std::chrono::milliseconds(StepMs)); }

    QTableWidget* found() const {
        return form->findStationsDialog()->findChild<QTableWidget*>("StationsFound");
    }
    QString said() const { return form->findStationsDialog()->findChild<QLabel*>()->text(); }
    void addByMouse() {
        QPushButton* add = nullptr;
        for (QPushButton* button : form->findStationsDialog()->findChildren<QPushButton*>())
            if (button->text() == "&Add to the list")
                add = button;
        ASSERT_NE(add, nullptr);
        QTest::mouseClick(add, Qt::LeftButton);
    }
    std::vector<int> statusReads() const {
        std::vector<int> reads;
        for (const PortOp& op : port.ops)
            if (op.kind == PortOp::Read && op.port == io::StatusPort)
                reads.push_back(op.value);
        return reads;
    }
    userfiles::StationTable inFile() const {
        return userfiles::ReadStationFile(path).table.value_or(userfiles::StationTable{});
    }

    // Serves both as the position given to TrackBar2 and as the time advanced for each code; the
    // counts of codes hold only while the two agree.
    static constexpr int StepMs = 5;
    QTemporaryDir folder;
    // Declared after folder because members are built in that order and the path needs the folder.
    // The file itself is not created here, which lets a test start without a list.
    const QString path = folder.filePath("stations");

private:
    // This initialiser runs before the constructor's body, so it still sees the codes as they
    // were; the destructor puts them back for whatever test runs next.
    std::vector<int> stationCodes_ = io::SimulatedStationCodes();
};

TEST_F(FindStations, SweepsEveryCodeOnceAtTheScanSpeedAndGoesBackToTheCodeItWasOn) {
    useList("7 Alpha\n130 Beta\n");
    FindStationsDialog* dialog = openSweep();
    ASSERT_NE(dialog, nullptr);
    auto* progress = dialog->findChild<QProgressBar*>("CodeReached");
    timers.advanceStepwise(100 * std::chrono::milliseconds(StepMs));
    EXPECT_EQ(progress->value(), 99);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(progress)->valueInterface()->currentValue(),
              99);
    EXPECT_EQ(statusReads().size(), 100u);
    // Only 156 codes are left, so the other 100 steps would show as extra traffic if the sweep ran
    // on or started again.
    sweepWhole();
    std::vector<int> codes(256);
    std::iota(codes.begin(), codes.end(), 0);
    codes.push_back(Before);
    EXPECT_EQ(valuesWrittenTo(io::DataPort), codes);
    EXPECT_EQ(statusReads().size(), 256u);
    EXPECT_EQ(form->TrackBar1->position(), Before);
    // The carriers on 198 to 203 form one run, so the stations at 200 and 201 share a row, named
    // for (198 + 203) / 2 rounded down, which is 200. Beta's code, 130, has no carrier and gets no
    // row.
    EXPECT_EQ(found()->rowCount(), 3);
    const QStringList names{found()->item(0, 0)->text(), found()->item(1, 0)->text(),
                            found()->item(2, 0)->text()};
    EXPECT_EQ(names, (QStringList{"Alpha", "Code 58", "Code 200"}));
    // Alpha is in the list already: it is shown, not offered.
    EXPECT_FALSE(found()->item(0, 0)->flags().testFlag(Qt::ItemIsUserCheckable));
    EXPECT_EQ(found()->item(1, 0)->checkState(), Qt::Checked);
    timers.advanceStepwise(1s);
    EXPECT_EQ(valuesWrittenTo(io::DataPort).size(), 257u);
}

TEST_F(FindStations, TheTickedStationsGoIntoTheFileUnderTheNamesTyped) {
    useList("7 Alpha\n130 Beta\n");
    openSweep();
    sweepWhole();
    QTableWidget* table = found();
    table->setFocus();
    table->setCurrentCell(1, 0);
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    TypeText(editor, "Классик");
    QTest::keyClick(editor, Qt::Key_Return);
    table->setCurrentCell(2, 0);
    QTest::keyClick(table, Qt::Key_Space); // unticked
    addByMouse();
    EXPECT_EQ(inFile(), (userfiles::StationTable{{"Alpha", 7}, {"Beta", 130}, {"Классик", 58}}));
    EXPECT_EQ(form->Stations->table(), inFile());
    EXPECT_FALSE(sweepOpen());
}

struct NamingCase {
    const char* what;
    const char* calibration;
    QStringList names;
};

// FindStations already brings gtest's Test base, so the parameter comes from WithParamInterface;
// TestWithParam would add a second one.
class FoundStationsNamed : public FindStations, public ::testing::WithParamInterface<NamingCase> {};

TEST_P(FoundStationsNamed, ForTheirFrequencyWhereTheCalibrationKnowsIt) {
    const auto calibration = userfiles::Calibration::Parse(GetParam().calibration);
    ASSERT_TRUE(std::holds_alternative<userfiles::Calibration>(calibration));
    form->Calibration->use(std::get<userfiles::Calibration>(calibration));
    form->Stations->useFile(path);
    openSweep();
    sweepWhole();
    ASSERT_EQ(found()->rowCount(), 3);
    EXPECT_EQ((QStringList{found()->item(0, 0)->text(), found()->item(1, 0)->text(),
                           found()->item(2, 0)->text()}),
              GetParam().names);
}

// Frequencies are interpolated between the points and rounded to one decimal. In the first case a
// code is worth 5.1 / 255 = 0.02 MHz, so 7 gives 100.14, shown as 100.1, and 58 gives 101.16,
// shown as 101.2. In the second, 58 lies between the points and gives 100.16, while 7 and 200 lie
// outside 50 to 100 and keep their codes.
INSTANTIATE_TEST_SUITE_P(
    FindStations, FoundStationsNamed,
    ::testing::Values(
        NamingCase{"wholeBand", "0:100.0 255:105.1", {"100.1 MHz", "101.2 MHz", "104.0 MHz"}},
        NamingCase{
            "beyondThePointsByCode", "50:100.0 100:101.0", {"Code 7", "100.2 MHz", "Code 200"}},
        // 7 and 58 both come to 100.0 MHz at one decimal: the second is named for its code.
        NamingCase{"oneFrequencyOnce", "0:100.0 255:100.2", {"100.0 MHz", "Code 58", "100.2 MHz"}}),
    [](const auto& info) { return std::string(info.param.what); });

// The comparison ignores case, the message quotes the list's own spelling, and row index 2 is
// reported as row 3. Code 58 is ticked and has no fault, yet it stays out too: one bad name stops
// the whole addition.
TEST_F(FindStations, ANameWithAFaultIsSaidWithItsRowAndNothingIsAdded) {
    useList("7 Alpha\n130 Beta\n");
    openSweep();
    sweepWhole();
    found()->item(2, 0)->setText("beta");
    addByMouse();
    EXPECT_EQ(said(), "Row 3: a station named 'Beta' is already in the list. Nothing was added.");
    EXPECT_EQ(inFile(), (userfiles::StationTable{{"Alpha", 7}, {"Beta", 130}}));
    EXPECT_TRUE(sweepOpen());
}

TEST_F(FindStations, WithoutAListOfTheUsersTheTickedStationsTakeTheBuiltInOnesPlace) {
    form->Stations->useFile(path);
    ASSERT_TRUE(form->Stations->noListYet());
    openSweep();
    sweepWhole();
    addByMouse();
    EXPECT_EQ(inFile(),
              (userfiles::StationTable{{"Code 7", 7}, {"Code 58", 58}, {"Code 200", 200}}));
}

TEST_F(FindStations, EscapeCancelsTheSweepAndTheTuningGoesBack) {
    useList("7 Alpha\n");
    openSweep();
    timers.advanceStepwise(40 * std::chrono::milliseconds(StepMs));
    press(Qt::Key_Escape);
    EXPECT_FALSE(sweepOpen());
    EXPECT_EQ(form->TrackBar1->position(), Before);
    EXPECT_EQ(valuesWrittenTo(io::DataPort).back(), Before);
    // Counted after the return to 77. The further second must add neither reads nor writes, which
    // shows that Escape ended the sweep and did not just hide its window.
    const std::size_t dataWrites = valuesWrittenTo(io::DataPort).size();
    timers.advanceStepwise(1s);
    EXPECT_EQ(statusReads().size(), 40u);
    EXPECT_EQ(valuesWrittenTo(io::DataPort).size(), dataWrites);
    EXPECT_EQ(inFile(), (userfiles::StationTable{{"Alpha", 7}}));
}

TEST_F(FindStations, ItStopsAScanAndTheMenuOffersItOnlyWithACarrierPin) {
    useList("7 Alpha\n");
    click(form->SpeedButton7);
    openSweep();
    EXPECT_FALSE(form->Timer3->enabled());
    press(Qt::Key_Escape);

    // Scan pressed through the accessibility interface while a sweep runs starts nothing.
    openSweep();
    // This route does not go through the mouse and key events that a modal dialog holds back from
    // the panel, so the panel itself has to refuse.
    QAccessible::queryAccessibleInterface(form->SpeedButton7)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->Timer3->enabled());
    press(Qt::Key_Escape);

    form->Carrier.reset();
    chooseFromMenu(Qt::Key_F);
    EXPECT_FALSE(sweepOpen());
}

TEST_F(FindStations, IsOfferedAtStartOnlyWithACarrierPinAndNoListYetWithoutBlocking) {
    form->Stations->useFile(path);
    show();
    QMessageBox* offer = OfferFindStations(*form);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isVisible());
    EXPECT_EQ(offer->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QPushButton* find = nullptr;
    for (QAbstractButton* button : offer->buttons())
        if (button->text() == "&Find stations...")
            find = qobject_cast<QPushButton*>(button);
    ASSERT_NE(find, nullptr);
    QTest::mouseClick(find, Qt::LeftButton);
    EXPECT_TRUE(sweepOpen());
    press(Qt::Key_Escape);

    // Escape left no file behind, so only the missing pin withholds the offer here; further down
    // the pin is back and only the list does.
    form->Carrier.reset();
    EXPECT_EQ(OfferFindStations(*form), nullptr);
    form->Carrier = userfiles::CarrierPin{10, true};
    useList("7 Alpha\n");
    EXPECT_EQ(OfferFindStations(*form), nullptr);
}

} // namespace
