// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The code, the byte sent and, with a calibration, its frequency, as the window tells them:
// the tuning line, the gauge's description for a screen reader and its tooltip; and a station
// given its frequency from the list's menu, by keys, into the settings file.
#include "CalibrationInUse.h"
#include "ComboBox.h"
#include "Gauge.h"
#include "PanelFixture.h"
#include "SpeedButton.h"
#include "StationBook.h"
#include "TrackBar.h"
#include "UserFilesToWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sets up a shown panel with its own station and settings files in a temporary directory, and
// works it by keys and clicks as a user would. The tests load settings with useSettings, pick a
// station, and then compare the tuning line, the gauge or the menu. Those that give a station its
// frequency also compare the settings file byte for byte. The picked station, the inversion and
// the calibration in use are shared state, so the order of these calls decides what is shown.
class CalibrationWindow : public PanelTest {
protected:
    CalibrationWindow() {
        QFile stations(dir.filePath("stations"));
        // A constructor cannot use ASSERT, which returns a value-less result from the function;
        // EXPECT records the failure and goes on.
        EXPECT_TRUE(stations.open(QIODevice::WriteOnly));
        // The tests refer to these stations by index: 0 is code 10, 1 is code 58 and 2 is code 94.
        stations.write("10 Hit\n58 Classic\n94 Russkoe\n");
        // Closing flushes the text to disk, so it must come before the panel reads the file.
        stations.close();
        form->Stations->useFile(dir.filePath("stations"));
        show();
        form->activateWindow();
    }

    // As the start-up does: the settings file read, a fault told beside the panel.
    void useSettings(const QByteArray& text) {
        // A null text writes nothing and leaves the path as it is, whether missing or already a
        // link. An empty text that is not null would create an empty file.
        if (!text.isNull()) {
            // The file lives in this block so that it is closed, and its text written out, before
            // the settings are read.
            QFile file(settings);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        UseUserSettings(*form, settings);
    }

    QByteArray settingsText() const {
        QFile file(settings);
        // A missing file and an empty one both read as empty here; a test that must tell them
        // apart has to ask whether the file exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Down the station list with the keyboard from the prompt, as a user picks: the slider
    // follows.
    void pickByKeyboard(int index) {
        form->ComboBox2->setFocus();
        // Starting at the prompt, index 0 takes one press, so index + 1 presses are sent. A second
        // call in the same test would count on from the station picked before. The keys go to
        // whichever widget has the focus after setFocus.
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }

    QString gaugeDescription() const {
        return QAccessible::queryAccessibleInterface(form->Gauge1)->text(QAccessible::Description);
    }

    QMenu* openMenu() {
        form->ComboBox2->setFocus();
        // The menu must open without blocking: keyClick has to return while it is still up, or it
        // could not be found as the active popup. The result is null when no menu opened.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // The menu's "This station is at … MHz" for the station picked, the frequency typed over
    // what the dialog offered, which it gives.
    QString giveFrequency(const QString& typed) {
        QMenu* menu = openMenu();
        if (!menu) {
            ADD_FAILURE() << "no menu";
            return {};
        }
        QTest::keyClick(menu, Qt::Key_T);
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // The object name is checked so that the text is never typed into some other dialog that
        // happens to be open.
        if (!dialog || dialog->objectName() != "StationFrequency") {
            ADD_FAILURE() << "no frequency asked for";
            return {};
        }
        // Read before the typing replaces it and before Return can close the dialog.
        const QString offered = dialog->textValue();
        auto* field = dialog->findChild<QLineEdit*>();
        field->selectAll();
        TypeText(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        return offered;
    }

    QTemporaryDir dir;
    // Initialised from dir, so it must stay declared after it.
    const QString settings = dir.filePath("settings");
};

struct ShownCase {
    const char* what;
    const char* settings; // nullptr: no settings file
    bool inverted;        // "инв" clicked before the pick
    int station;          // picked from the list by keys
    int steps;            // then "+" (or "-" when negative) clicked this often
    const char* line;
};

class TuningShown : public CalibrationWindow, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(TuningShown, TheLineAndTheGaugeSayTheCodeTheByteAndItsFrequency) {
    const ShownCase& c = GetParam();
    useSettings(c.settings ? QByteArray(c.settings) : QByteArray());
    // The inversion is set before the pick, so that the pick already sends the inverted byte.
    if (c.inverted)
        QTest::mouseClick(form->CheckBox2, Qt::LeftButton, {}, QPoint(6, 8));
    ASSERT_EQ(form->CheckBox2->isChecked(), c.inverted);
    pickByKeyboard(c.station);
    // The sign of steps picks the button and its size the number of clicks; 0 clicks neither.
    for (int i = 0; i < std::abs(c.steps); ++i)
        click(c.steps > 0 ? form->SpeedButton1 : form->SpeedButton2);
    const QString line = QString::fromUtf8(c.line);
    EXPECT_EQ(form->TuningLine->text(), line);
    // The description is the line with commas for the dots: "code 57, sent 57 · ≈ 101.4 MHz" is
    // told as "code 57, sent 57, ≈ 101.4 MHz".
    const QString described =
        QStringLiteral("The code last sent to the receiver: ") + QString(line).replace(" · ", ", ");
    EXPECT_EQ(gaugeDescription(), described);
    EXPECT_EQ(form->Gauge1->toolTip(), described);
    // A label left to itself guesses whether its text is markup; plain text rules that out.
    EXPECT_EQ(form->TuningLine->textFormat(), Qt::PlainText);
}

const char* const Rising = "calibration = 12:100.2 57:101.4 231:104.8\n";

INSTANTIATE_TEST_SUITE_P(
    CalibrationWindow, TuningShown,
    ::testing::Values(
        ShownCase{"NoSettings", nullptr, false, 1, 0, "code 58, sent 58"},
        ShownCase{"NoSettingsInverted", nullptr, true, 1, 0, "code 58, sent 197 (inverted)"},
        ShownCase{"CarrierOnly", "carrier = pin 10 high\n", false, 0, 3, "code 13, sent 13"},
        ShownCase{"AtAPoint", Rising, false, 1, -1, "code 57, sent 57 · ≈ 101.4 MHz"},
        ShownCase{"BetweenPoints", Rising, false, 2, 0, "code 94, sent 94 · ≈ 102.1 MHz"},
        ShownCase{"OfTheInvertedByte", Rising, true, 1, 0,
                  "code 58, sent 197 (inverted) · ≈ 104.1 MHz"},
        ShownCase{"BelowThePoints", Rising, false, 0, -1, "code 9, sent 9 · below 100.2 MHz"},
        ShownCase{"InvertedAboveThePoints", Rising, true, 0, -1,
                  "code 9, sent 246 (inverted) · above 104.8 MHz"},
        ShownCase{"FaultyCalibration", "calibration = 12:100.2\n", false, 1, 0,
                  "code 58, sent 58"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CalibrationWindow, TheStationMenuShowsTheFrequencyOfTheByteSentOnlyWithACalibration) {
    useSettings({});
    pickByKeyboard(1);
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions()[0]->text(), "&Save code 58 as a station...");
    // The first menu must be gone before the second is asked for, since openMenu returns whichever
    // popup is active.
    QTest::keyClick(menu, Qt::Key_Escape);
    form->Calibration->use(std::get<userfiles::Calibration>(
        userfiles::Calibration::Parse(QStringLiteral("12:100.2 57:101.4 231:104.8"))));
    // No station is picked again: putting a calibration in use is enough to renew the line.
    EXPECT_EQ(form->TuningLine->text(), "code 58, sent 58 · ≈ 101.4 MHz");
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions()[0]->text(), "&Save code 58 (≈ 101.4 MHz) as a station...");
    QTest::keyClick(menu, Qt::Key_Escape);
}

// The point goes into the calibration line where it stands; every other line, comment and
// line end of the file stays as it was.
TEST_F(CalibrationWindow, AStationGivenItsFrequencyBecomesAPointAndTheRestOfTheFileStays) {
    const QByteArray before = "# my receiver\r\ncarrier = pin 10 high\r\n\r\n  calibration = "
                              "231:104.8 12:100.2\r\n# the end, no line end";
    useSettings(before);
    pickByKeyboard(1);
    // 46 of the 219 codes between the points: 100.2 + 46 * 4.6 / 219 = 101.17, shown as 101.2.
    EXPECT_EQ(form->TuningLine->text(), "code 58, sent 58 · ≈ 101.2 MHz");
    // Offered as the calibration has it, to be corrected.
    EXPECT_EQ(giveFrequency(QStringLiteral(" 101.4 ")), "101.2");
    // The calibration line itself is written anew: its leading blanks go and its points are sorted
    // by code. The blanks typed around 101.4 do not reach the file, and the line keeps its CRLF.
    EXPECT_EQ(settingsText(), "# my receiver\r\ncarrier = pin 10 high\r\n\r\ncalibration = "
                              "12:100.2 58:101.4 231:104.8\r\n# the end, no line end");
    EXPECT_EQ(form->TuningLine->text(), "code 58, sent 58 · ≈ 101.4 MHz");
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
    // Again for the same station: its point is replaced, not added.
    giveFrequency(QStringLiteral("101.5"));
    EXPECT_TRUE(
        settingsText().contains("\r\ncalibration = 12:100.2 58:101.5 231:104.8\r\n# the end"));
}

// With "инв" checked the station's code reaches the receiver inverted: the point is that byte's.
TEST_F(CalibrationWindow, APointIsTheByteTheStationsCodeSendsNow) {
    useSettings("calibration = 12:100.2 231:104.8\n");
    QTest::mouseClick(form->CheckBox2, Qt::LeftButton, {}, QPoint(6, 8));
    pickByKeyboard(2);
    giveFrequency(QStringLiteral("100.5"));
    // Code 94 is sent as 255 - 94 = 161, and that is the code of the new point. 100.5 fits there
    // because it lies between the points at 12 and 231.
    EXPECT_EQ(settingsText(), "calibration = 12:100.2 161:100.5 231:104.8\n");
    EXPECT_EQ(form->TuningLine->text(), "code 94, sent 161 (inverted) · ≈ 100.5 MHz");
}

TEST_F(CalibrationWindow, AFirstPointWaitsForASecondAndThenBothAreWritten) {
    useSettings({});
    pickByKeyboard(0);
    // Without a calibration the station has no frequency yet, so the field is offered empty.
    EXPECT_EQ(giveFrequency(QStringLiteral("100.2")), QString());
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Code 10 at 100.2 MHz is noted. A calibration needs two points: give "
                           "one more station its frequency, and both are written to the "
                           "settings.");
    // One point alone would be a faulty calibration, so the file is not even created, and the
    // tuning line shows no frequency.
    EXPECT_FALSE(QFile::exists(settings));
    EXPECT_EQ(form->TuningLine->text(), "code 10, sent 10");
    // The box is modal and has to be closed before the list can be used again.
    QTest::keyClick(box, Qt::Key_Return);
    form->ComboBox2->setFocus();
    // One press goes from the first station to the second. pickByKeyboard(1) would press twice,
    // counting from the prompt, and end on the third.
    QTest::keyClick(form->ComboBox2, Qt::Key_Down);
    giveFrequency(QStringLiteral("101.4"));
    EXPECT_EQ(settingsText(), "calibration = 10:100.2 58:101.4\n");
    EXPECT_EQ(form->TuningLine->text(), "code 58, sent 58 · ≈ 101.4 MHz");
}

struct RefusedCase {
    const char* what;
    const char* settings;
    const char* typed;
    // The word SETTINGS stands for the path, which is known only once the temporary directory
    // exists; the test puts it in before comparing.
    const char* said;  // the start of the error report
    bool link = false; // the settings file is a symbolic link to a file elsewhere
};

class PointRefused : public CalibrationWindow, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(PointRefused, NothingIsWrittenAndTheReportSaysWhy) {
    if (GetParam().link) {
        const QString elsewhere = dir.filePath("elsewhere");
        QFile file(elsewhere);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().settings);
        file.close();
        ASSERT_TRUE(QFile::link(elsewhere, settings));
        // Null, so that the helper only reads: with a text it would itself write through the link.
        useSettings({});
    } else {
        useSettings(GetParam().settings);
    }
    // Loading a faulty file may already report something; from here on, only what the menu action
    // reports is counted.
    errors.messages.clear();
    const QByteArray before = settingsText();
    pickByKeyboard(1);
    giveFrequency(QString::fromUtf8(GetParam().typed));
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_TRUE(
        errors.messages[0].startsWith(QString(GetParam().said).replace("SETTINGS", settings)))
        << errors.messages[0].toStdString();
    EXPECT_EQ(settingsText(), before);
    // Saving by putting a new file in place of the old one would turn the link into a plain file
    // while the text still matched, so the link itself is checked too.
    EXPECT_EQ(QFileInfo(settings).isSymLink(), GetParam().link);
}

INSTANTIATE_TEST_SUITE_P(
    CalibrationWindow, PointRefused,
    ::testing::Values(
        RefusedCase{"FileWithAFault", "# mine\nvolume = 3\n", "101.4",
                    "The settings file has a fault, so it was not changed: SETTINGS, line 2: "
                    "'volume = 3' is not a setting"},
        RefusedCase{"FaultyCalibrationInTheFile", "calibration = 12:100.2 12:100.4\n", "101.4",
                    "The settings file has a fault, so it was not changed: SETTINGS, line 1: "
                    "code 12 is given twice"},
        RefusedCase{"AgainstTheDirection", "calibration = 12:100.2 231:104.8\n", "99.5",
                    "Code 58 at 99.5 MHz does not fit the calibration, so nothing was written: "
                    "the frequency falls from code 12 to code 58 but rises from code 58 to "
                    "code 231"},
        RefusedCase{"ThroughALink", "calibration = 12:100.2 231:104.8\n", "101.4",
                    "SETTINGS cannot be written: it is a symbolic link, and the panel never "
                    "writes through one",
                    true}),
    [](const auto& info) { return std::string(info.param.what); });

// The settings file is followed: a calibration edited by hand is shown at once, and a faulty
// edit keeps the one in use.
TEST_F(CalibrationWindow, ACalibrationEditedWhileThePanelRunsIsShownAtOnce) {
    useSettings("calibration = 12:100.2 231:104.8\n");
    pickByKeyboard(1);
    ASSERT_EQ(form->TuningLine->text(), "code 58, sent 58 · ≈ 101.2 MHz");
    // The file is closed when the lambda ends, which writes the text out. An ASSERT in here leaves
    // only the lambda, not the test.
    const auto rewrite = [this](const QByteArray& text) {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    rewrite("calibration = 12:100.2 58:101.4 231:104.8\n");
    // The change is noticed through the event loop at some later moment, so the test waits for the
    // text, for up to five seconds.
    EXPECT_TRUE(WaitUntil(
        [this] { return form->TuningLine->text() == "code 58, sent 58 · ≈ 101.4 MHz"; }, 5s))
        << form->TuningLine->text().toStdString();
    rewrite("calibration = 12:100.2 58:99.4 231:104.8\n");
    // The fault's notice says the edit was read.
    EXPECT_TRUE(WaitUntil(
        [this] {
            // Several notices may exist at once, so each is searched for a visible one that names
            // this fault.
            for (QMessageBox* box : form->findChildren<QMessageBox*>("AccessNotice"))
                if (box->isVisible() && box->text().contains("rises from code 58 to code 231"))
                    return true;
            return false;
        },
        5s));
    // The line looks the same before and after the faulty edit, so this check means something only
    // once the notice has been seen.
    EXPECT_EQ(form->TuningLine->text(), "code 58, sent 58 · ≈ 101.4 MHz");
}

TEST_F(CalibrationWindow, ATextThatIsNoFrequencyIsAskedForAgain) {
    useSettings("calibration = 12:100.2 231:104.8\n");
    pickByKeyboard(1);
    giveFrequency(QStringLiteral("101,4"));
    // After Return a dialog is open again, since a comma is not accepted as the decimal point.
    auto* again = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->labelText(), "'101,4' is not a frequency from 30 to 300 MHz.\nFrequency of "
                                  "Classic (code 58, sent 58) in MHz, as 101.4:");
    // The label quotes what the user typed, which must not be read as markup.
    EXPECT_EQ(again->findChild<QLabel*>()->textFormat(), Qt::PlainText);
    // The refused text stays in the field, to be corrected instead of typed again.
    EXPECT_EQ(again->textValue(), "101,4");
    // Escape gives up the question, and the file keeps its two points.
    QTest::keyClick(again->findChild<QLineEdit*>(), Qt::Key_Escape);
    EXPECT_EQ(settingsText(), "calibration = 12:100.2 231:104.8\n");
}

} // namespace
