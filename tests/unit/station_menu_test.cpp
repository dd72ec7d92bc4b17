// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The station list's context menu, driven as a user does: the right mouse button, the Menu key
// or Shift+F10 on the list, a letter for the item, the name typed into the dialog. Each change
// is in the file at once.
#include "ComboBox.h"
#include "PanelFixture.h"
#include "StationBook.h"
#include "StationFile.h"
#include "TrackBar.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace userfiles {

// A station in a failure message as the file would hold it.
void PrintTo(const Station& station, std::ostream* out) {
    *out << station.code << ' ' << station.name.toStdString();
}

} // namespace userfiles

namespace {

using userfiles::StationTable;

// Puts a known list of three stations in a temporary file and leaves the focus on the station box.
// From there the helpers go step by step: pick a station, open the menu, press an item's letter,
// answer the dialog. They send keys to whichever widget has the focus, so a test that upsets the
// focus has to restore it before the next step.
class StationMenuTest : public PanelTest {
protected:
    StationMenuTest() {
        QFile file(path);
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file puts the code before the name, while the tables in these tests are written name
        // first: "7 Alpha" is {"Alpha", 7}.
        file.write("7 Alpha\n130 Beta\n40 Gamma\n");
        file.close();
        form->Stations->useFile(path);
        show();
        form->activateWindow();
        form->ComboBox2->setFocus();
    }

    StationTable inFile() const {
        // A file that yields no table is returned as an empty one, so comparing it with a list of
        // stations fails instead of stopping the test on a missing value.
        return userfiles::ReadStationFile(path).table.value_or(StationTable{});
    }

    // The menu has to open without blocking, as the key click must return before the test can go
    // on to press an item. The result is null when no menu has popped up, so callers assert on it
    // first.
    QMenu* openByKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Through the window, as the platform delivers a click: the toolkit turns the right
    // button's press into the request for a context menu.
    QMenu* openByMouse() {
        QWidget* field = form->ComboBox2->lineEdit();
        // The click is sent to the window, not the field, so the field's centre is translated into
        // the form's coordinates.
        const QPoint at = field->mapTo(form.get(), field->rect().center());
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, at);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Counts from a box with no station chosen: the first Down goes to item 0, so index 1 takes
    // two presses. With a station already shown the same call would land further down, so it is
    // used at the start of a test or after a removal has brought the prompt back.
    void pickByKeyboard(int index) {
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }

    // Types a name into the dialog that asks for one and presses Enter.
    static void answer(const QString& name) {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // This returns from the helper and not from the calling test, which runs on to its own
        // checks after the failure is recorded.
        ASSERT_NE(dialog, nullptr);
        auto* field = dialog->findChild<QLineEdit*>();
        // Selecting first makes the typed name replace whatever the field holds instead of being
        // added to it.
        field->selectAll();
        TypeText(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Writes the file as an editor would and waits until the panel has taken it in. The
    // offscreen platform leaves the activation with a menu that closed meanwhile, where a
    // window manager gives it back to the panel: so does this.
    void rewrite(const QByteArray& text, const StationTable& expected) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        // The expected table must be what the text parses to, and must differ from the list held
        // before; otherwise the wait would end at once, before the new file had been read.
        ASSERT_TRUE(WaitUntil([&] { return form->Stations->table() == expected; }, 5s));
        form->activateWindow();
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == form.get(); }, 5s));
        form->ComboBox2->setFocus();
    }

    // Must stay above the path, which is built from it: members are initialised in the order they
    // are declared, and both are ready before the constructor's body writes the file. The
    // directory is deleted with the fixture.
    QTemporaryDir dir;
    const QString path = dir.filePath("stations");
};

// The typed name loses its outer spaces but keeps its markup and ampersand as plain characters, in
// the file, the list and the box. The new station goes to the end, at index 3, with the slider's
// 99 as its code, and becomes the one shown.
TEST_F(StationMenuTest, TheRightButtonSavesTheTuningCodeAsAStationUnderATypedName) {
    form->TrackBar1->setPosition(99);
    QMenu* menu = openByMouse();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "StationMenu");
    QTest::keyClick(menu, Qt::Key_S);
    answer("  <i>Delta</i> & Co ");
    const StationTable expected{
        {"Alpha", 7}, {"Beta", 130}, {"Gamma", 40}, {"<i>Delta</i> & Co", 99}};
    EXPECT_EQ(inFile(), expected);
    EXPECT_EQ(form->Stations->table(), expected);
    EXPECT_EQ(form->ComboBox2->itemText(3), "<i>Delta</i> & Co");
    EXPECT_EQ(form->ComboBox2->text(), "<i>Delta</i> & Co");
    EXPECT_EQ(form->TrackBar1->position(), 99);
}

// Names are compared without regard to case, so "GAMMA" clashes with "Gamma", and the message
// quotes the spelling in the list. Escape then gives up the save, leaving the three stations.
TEST_F(StationMenuTest, ANameWithAFaultIsAskedForAgainSayingWhatIsWrong) {
    QMenu* menu = openByKey(Qt::Key_Menu);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_S);
    answer("GAMMA");
    // Looked up afresh, since the dialog asking again need not be the same object as the one just
    // answered.
    auto* again = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->labelText().startsWith("a station named 'Gamma' is already in the list\n"))
        << again->labelText().toStdString();
    // Plain text matters because the message quotes a station's name, and names may hold markup
    // such as <i>, which must be shown as typed.
    EXPECT_EQ(again->findChild<QLabel*>()->textFormat(), Qt::PlainText);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(inFile().size(), 3);
}

struct EditCase {
    const char* what;
    Qt::Key opener;
    Qt::KeyboardModifiers modifiers;
    // Zero-based place in the starting list of Alpha, Beta, Gamma, handed to pickByKeyboard.
    int picked;
    Qt::Key item;
    // Null stands for an item that opens no dialog; the test then skips the answer.
    const char* name; // typed into the dialog, when the item asks for one
    StationTable expected;
};

class StationEdit : public StationMenuTest, public ::testing::WithParamInterface<EditCase> {};

// One expected table is held against the file and the book in turn, and its size against the box,
// so a change that reached one of them but not the others is caught.
TEST_P(StationEdit, ChangesTheShownStationInTheFileAndTheList) {
    pickByKeyboard(GetParam().picked);
    QMenu* menu = openByKey(GetParam().opener, GetParam().modifiers);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, GetParam().item);
    if (GetParam().name)
        answer(QString::fromUtf8(GetParam().name));
    EXPECT_EQ(inFile(), GetParam().expected);
    EXPECT_EQ(form->Stations->table(), GetParam().expected);
    EXPECT_EQ(form->ComboBox2->count(), GetParam().expected.size());
}

// Renaming Beta to "BETA" has to succeed although case is ignored when looking for duplicates: a
// station does not clash with itself. Moving up from index 2 swaps Gamma with Beta, while the same
// key on the first station leaves the order as it was.
INSTANTIATE_TEST_SUITE_P(StationMenu, StationEdit,
                         ::testing::Values(EditCase{"Rename",
                                                    Qt::Key_Menu,
                                                    Qt::NoModifier,
                                                    1,
                                                    Qt::Key_R,
                                                    "Бета",
                                                    {{"Alpha", 7}, {"Бета", 130}, {"Gamma", 40}}},
                                           EditCase{"RenameToItsOwnNameInOtherCase",
                                                    Qt::Key_F10,
                                                    Qt::ShiftModifier,
                                                    1,
                                                    Qt::Key_R,
                                                    "BETA",
                                                    {{"Alpha", 7}, {"BETA", 130}, {"Gamma", 40}}},
                                           EditCase{"Remove",
                                                    Qt::Key_F10,
                                                    Qt::ShiftModifier,
                                                    0,
                                                    Qt::Key_M,
                                                    nullptr,
                                                    {{"Beta", 130}, {"Gamma", 40}}},
                                           EditCase{"MoveUp",
                                                    Qt::Key_Menu,
                                                    Qt::NoModifier,
                                                    2,
                                                    Qt::Key_U,
                                                    nullptr,
                                                    {{"Alpha", 7}, {"Gamma", 40}, {"Beta", 130}}},
                                           EditCase{"MoveDown",
                                                    Qt::Key_Menu,
                                                    Qt::NoModifier,
                                                    0,
                                                    Qt::Key_D,
                                                    nullptr,
                                                    {{"Beta", 130}, {"Alpha", 7}, {"Gamma", 40}}},
                                           EditCase{"NoMoveUpFromTheTop",
                                                    Qt::Key_Menu,
                                                    Qt::NoModifier,
                                                    0,
                                                    Qt::Key_U,
                                                    nullptr,
                                                    {{"Alpha", 7}, {"Beta", 130}, {"Gamma", 40}}}),
                         [](const auto& info) { return std::string(info.param.what); });

// The file rewritten while the menu or its dialog is open: each item acts on the station the
// menu named, found again by its name and code, or changes nothing and says why.
struct ChangeMeanwhile {
    const char* what;
    Qt::Key item;
    // Has to parse to a list other than the starting one, since the wait after writing ends when
    // the list differs from that.
    QByteArray rewritten;
    const char* name; // typed into the dialog, when the item asks for one
    StationTable expected;
    // When true, exactly one error message is expected, naming the station and its code; when
    // false, none.
    bool refused;
};

// The rewrite here hides the fixture's version with two arguments. It leaves activation and focus
// alone, because the menu or dialog is still open and the test goes on using it.
class StationEditMeanwhile : public StationMenuTest,
                             public ::testing::WithParamInterface<ChangeMeanwhile> {
protected:
    void rewrite() {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(GetParam().rewritten);
        file.close();
        ASSERT_TRUE(WaitUntil(
            [&] {
                // Waits for a difference from the starting list rather than for the expected
                // table, which describes the state after the menu item has acted, not after the
                // rewrite.
                return form->Stations->table() !=
                       StationTable{{"Alpha", 7}, {"Beta", 130}, {"Gamma", 40}};
            },
            5s));
    }
};

TEST_P(StationEditMeanwhile, ActsOnTheStationTheMenuNamed) {
    pickByKeyboard(1); // Beta
    QMenu* menu = openByKey(Qt::Key_Menu);
    ASSERT_NE(menu, nullptr);
    // The file changes at the last moment before the action is carried out: for a rename, between
    // choosing the item and answering the dialog; for the other items, between opening the menu
    // and pressing the letter.
    if (GetParam().name) {
        QTest::keyClick(menu, GetParam().item);
        rewrite();
        answer(QString::fromUtf8(GetParam().name));
    } else {
        rewrite();
        QTest::keyClick(menu, GetParam().item);
    }
    EXPECT_EQ(inFile(), GetParam().expected);
    EXPECT_EQ(form->Stations->table(), GetParam().expected);
    // Fatal, because the message at index 0 is read next.
    ASSERT_EQ(errors.messages.size(), GetParam().refused ? 1 : 0)
        << errors.messages.join('\n').toStdString();
    if (GetParam().refused) {
        EXPECT_TRUE(errors.messages[0].contains("no longer holds 'Beta' on code 130"))
            << errors.messages[0].toStdString();
    }
}

// The reorders tell a search by station from a remembered index. Beta is at index 1 when the menu
// opens; after the rewrite to Gamma, Alpha, Beta it is at index 2, and moving it up gives Gamma,
// Beta, Alpha. Acting on index 1 would have moved Alpha instead. Beta on code 131 counts as
// another station, so its rename is refused: both name and code must match.
INSTANTIATE_TEST_SUITE_P(
    StationMenu, StationEditMeanwhile,
    ::testing::Values(ChangeMeanwhile{"RenameAfterAReorder",
                                      Qt::Key_R,
                                      "40 Gamma\n7 Alpha\n130 Beta\n",
                                      "Bravo",
                                      {{"Gamma", 40}, {"Alpha", 7}, {"Bravo", 130}},
                                      false},
                      ChangeMeanwhile{"RenameOfAStationGone",
                                      Qt::Key_R,
                                      "7 Alpha\n40 Gamma\n",
                                      "Bravo",
                                      {{"Alpha", 7}, {"Gamma", 40}},
                                      true},
                      ChangeMeanwhile{"RenameOfAStationOnAnotherCodeNow",
                                      Qt::Key_R,
                                      "7 Alpha\n131 Beta\n40 Gamma\n",
                                      "Bravo",
                                      {{"Alpha", 7}, {"Beta", 131}, {"Gamma", 40}},
                                      true},
                      ChangeMeanwhile{"RemoveAfterAReorder",
                                      Qt::Key_M,
                                      "130 Beta\n40 Gamma\n7 Alpha\n",
                                      nullptr,
                                      {{"Gamma", 40}, {"Alpha", 7}},
                                      false},
                      ChangeMeanwhile{"RemoveOfAStationGone",
                                      Qt::Key_M,
                                      "7 Alpha\n40 Gamma\n",
                                      nullptr,
                                      {{"Alpha", 7}, {"Gamma", 40}},
                                      true},
                      ChangeMeanwhile{"MoveUpAfterAReorder",
                                      Qt::Key_U,
                                      "40 Gamma\n7 Alpha\n130 Beta\n",
                                      nullptr,
                                      {{"Gamma", 40}, {"Beta", 130}, {"Alpha", 7}},
                                      false},
                      ChangeMeanwhile{"MoveDownAfterAReorder",
                                      Qt::Key_D,
                                      "130 Beta\n7 Alpha\n40 Gamma\n",
                                      nullptr,
                                      {{"Alpha", 7}, {"Beta", 130}, {"Gamma", 40}},
                                      false}),
    [](const auto& info) { return std::string(info.param.what); });

// The code is fixed when the menu opens, at 99, and neither the later move to 5 nor the time spent
// in the dialog alters what is saved.
TEST_F(StationMenuTest, SaveTakesTheCodeTheMenuNamedWhateverTheTuningBecomes) {
    form->TrackBar1->setPosition(99);
    QMenu* menu = openByKey(Qt::Key_Menu);
    ASSERT_NE(menu, nullptr);
    form->TrackBar1->setPosition(5); // a scan, or a command from outside, goes on meanwhile
    QTest::keyClick(menu, Qt::Key_S);
    answer("Delta");
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between the macro's arguments.
    EXPECT_EQ(inFile(), (StationTable{{"Alpha", 7}, {"Beta", 130}, {"Gamma", 40}, {"Delta", 99}}));
}

TEST_F(StationMenuTest, AFaultInTheFileWhileTheDialogIsOpenChangesNothingAndSaysSo) {
    QMenu* menu = openByKey(Qt::Key_Menu);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_S);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("7 Alpha\nnonsense\n");
    file.close();
    // Without this wait the answer could arrive while the book still held the sound list, and the
    // save would not meet the fault.
    ASSERT_TRUE(WaitUntil([&] { return !form->Stations->editable(); }, 5s));
    answer("Delta");
    // The text written above is 8 bytes for "7 Alpha" with its line end and 9 for "nonsense" with
    // its own, 17 together. An unchanged size shows that no station was added to the faulty file.
    EXPECT_EQ(QFile(path).size(), 17);
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_TRUE(errors.messages[0].startsWith("The station file has a fault now"))
        << errors.messages[0].toStdString();
}

// The station is picked once, before the loop, so the second move works only if the box still
// shows Gamma after the first. The order goes from Alpha, Beta, Gamma to Alpha, Gamma, Beta and
// then to Gamma, Alpha, Beta.
TEST_F(StationMenuTest, MovesFollowTheStationSoItCanBeMovedAgain) {
    pickByKeyboard(2);
    for (int i = 0; i < 2; ++i) {
        QMenu* menu = openByKey(Qt::Key_Menu);
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_U);
    }
    EXPECT_EQ(inFile(), (StationTable{{"Gamma", 40}, {"Alpha", 7}, {"Beta", 130}}));
    EXPECT_EQ(form->ComboBox2->text(), "Gamma");
}

TEST_F(StationMenuTest, WhileTheFileHasAFaultTheMenuSaysSoAndChangesNothing) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("7 Alpha\nnonsense\n");
    file.close();
    ASSERT_TRUE(WaitUntil([&] { return !form->Stations->editable(); }, 5s));
    QMenu* menu = openByKey(Qt::Key_Menu);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.first()->text(), "The station file has a fault: mend it to change the list");
    // The seeks change no list: they stay.
    for (QAction* item : items) {
        if (item->isSeparator())
            continue;
        // Checked both ways: an item is enabled exactly when its text starts with "Seek". The
        // notice at the top must therefore be disabled as well.
        EXPECT_EQ(item->isEnabled(), item->text().startsWith("Seek")) << item->text().toStdString();
    }
    QTest::keyClick(menu, Qt::Key_S);
    // The letter that asks for a name in the other tests must open no dialog here.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QFile(path).size(), 17);
}

// A removed station leaves the box as a new list does: the prompt, and a menu that offers what
// applies to no station; a station the file moved stays shown at its new place.
TEST_F(StationMenuTest, ARemovedStationGivesWayToThePromptAndAMovedOneStaysShown) {
    pickByKeyboard(1); // Beta
    QMenu* menu = openByKey(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_M);
    EXPECT_EQ(form->ComboBox2->text(), " Радиостанц.");
    // What assistive tools read is checked beside the visible text, so that they do not go on
    // announcing the removed station.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->ComboBox2);
    EXPECT_EQ(box->text(QAccessible::Value), " Радиостанц.");
    pickByKeyboard(1); // Gamma, the second now
    // Gamma is shown at index 1 and comes first in the new file. The box has to follow the
    // station: holding on to the index would show Alpha.
    rewrite("40 Gamma\n7 Alpha\n", {{"Gamma", 40}, {"Alpha", 7}});
    EXPECT_EQ(form->ComboBox2->text(), "Gamma");
    menu = openByKey(Qt::Key_Menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().at(1)->isEnabled()) << menu->actions().at(1)->text().toStdString();
    // Gamma is at index 0 now, so moving it down swaps it with Alpha. A move from its old place,
    // the end of the list, would have changed nothing.
    QTest::keyClick(menu, Qt::Key_D);
    EXPECT_EQ(inFile(), (StationTable{{"Alpha", 7}, {"Gamma", 40}}));
}

// The menu's first item after a removal puts the station back at its place, shown as picked,
// until the list changes again.
TEST_F(StationMenuTest, UndoPutsTheRemovedStationBackAtItsPlace) {
    pickByKeyboard(1); // Beta
    QMenu* menu = openByKey(Qt::Key_Menu);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_M);
    ASSERT_EQ(inFile(), (StationTable{{"Alpha", 7}, {"Gamma", 40}}));
    menu = openByMouse();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().first()->text(), "U&ndo remove 'Beta'");
    // N is the letter marked in "U&ndo".
    QTest::keyClick(menu, Qt::Key_N);
    const StationTable whole{{"Alpha", 7}, {"Beta", 130}, {"Gamma", 40}};
    EXPECT_EQ(inFile(), whole);
    EXPECT_EQ(form->Stations->table(), whole);
    EXPECT_EQ(form->ComboBox2->text(), "Beta");
    EXPECT_EQ(form->ComboBox2->itemIndex(), 1);
    menu = openByKey(Qt::Key_Menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().first()->text().startsWith("&Save")); // undone once only
    QTest::keyClick(menu, Qt::Key_Escape);
    // Neither the removal nor the undo may have reported an error on the way.
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
}

struct AfterRemoval {
    const char* what;
    Qt::Key item;          // a menu item chosen after the removal, or
    // Left empty to choose the menu item; the test branches on this and reads the expected table
    // just for the edit by hand.
    QByteArray rewritten;  // the file written by hand instead,
    StationTable expected; // and what it holds
};

class UndoEnds : public StationMenuTest, public ::testing::WithParamInterface<AfterRemoval> {};

// After a removal, the undo is first seen on offer, then another change is made, and the offer
// must be gone. Looking at the menu and closing it with Escape is not a change, so it does not use
// up the undo before the step under test.
TEST_P(UndoEnds, WithTheNextChangeOfTheList) {
    // Brings in a name with an ampersand. In a menu text a single one would mark the next
    // character as the shortcut, so the item must carry it doubled, as "Jazz && Blues", to show it
    // once.
    rewrite("7 Alpha\n130 Jazz & Blues\n40 Gamma\n",
            {{"Alpha", 7}, {"Jazz & Blues", 130}, {"Gamma", 40}});
    pickByKeyboard(1);
    QMenu* menu = openByKey(Qt::Key_Menu);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_M);
    menu = openByKey(Qt::Key_Menu);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().first()->text(), "U&ndo remove 'Jazz && Blues'");
    QTest::keyClick(menu, Qt::Key_Escape);
    if (GetParam().rewritten.isEmpty()) {
        pickByKeyboard(1); // Gamma, the second now
        menu = openByKey(Qt::Key_Menu);
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, GetParam().item);
    } else {
        rewrite(GetParam().rewritten, GetParam().expected);
    }
    // Taken after the change that ends the undo, so a difference found at the end can come only
    // from the N pressed below. That key must not bring the removed station back.
    const StationTable before = inFile();
    menu = openByKey(Qt::Key_Menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->actions().first()->text().startsWith("U&ndo"));
    QTest::keyClick(menu, Qt::Key_N);
    EXPECT_EQ(inFile(), before);
}

// For the move, Gamma goes above Alpha in the two stations left. For the edit by hand the key is a
// filler that is never sent, and the added Delta makes the new list differ from the one after the
// removal, which the wait in rewrite relies on.
INSTANTIATE_TEST_SUITE_P(StationMenu, UndoEnds,
                         ::testing::Values(AfterRemoval{"AMove", Qt::Key_U, {}, {}},
                                           AfterRemoval{
                                               "AnEditByHand",
                                               Qt::Key_unknown,
                                               "7 Alpha\n40 Gamma\n99 Delta\n",
                                               {{"Alpha", 7}, {"Gamma", 40}, {"Delta", 99}}}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
