// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StationMenu.h"

#include "CalibrationInUse.h"
#include "ComboBox.h"
#include "ErrorReport.h"
#include "Gauge.h"
#include "StationBook.h"
#include "StationNames.h"
#include "TrackBar.h"
#include "TuningFacts.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// A name as a menu item shows it: an ampersand is the item's own, not a shortcut's mark.
QString itemText(const QString& name) {
    return QString(name).replace(u'&', QStringLiteral("&&"));
}

// F10 counts with Shift alone, so Ctrl+Shift+F10 passes through; the Menu key counts with any
// modifiers.
bool menuKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Menu ||
           (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

} // namespace

// The list is this object's parent and deletes it; the book, the calibration and the three tuning
// controls are held by reference and must outlive it.
StationMenu::StationMenu(tk::ComboBox& list, Tuning tuning, userfiles::StationBook& book,
                         userfiles::CalibrationInUse& calibration)
    : QObject(&list), list_(list), tuning_(tuning), book_(book), calibration_(calibration),
      menu_(&list) {
    menu_.setObjectName(QStringLiteral("StationMenu"));
    menu_.setAccessibleName(tr("Station list"));
    list.installEventFilter(this);
    // The line edit inside the list gets its own events, so it needs the filter too; otherwise its
    // standard edit menu would open there.
    list.lineEdit()->installEventFilter(this);
    // Any change after a removal, by the menu or in the file, ends its undo.
    connect(&book, &userfiles::StationBook::tableChanged, this, [this] { removed_.reset(); });
}

bool StationMenu::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        // A request from the keyboard has no useful pointer position: the menu then opens at the
        // list's lower left corner.
        open(request->reason() == QContextMenuEvent::Mouse
                 ? request->globalPos()
                 : list_.mapToGlobal(QPoint(0, list_.height())));
        return true;
    }
    if (menuKey(event)) {
        open(list_.mapToGlobal(QPoint(0, list_.height())));
        // Taking the key press here keeps the list and its line edit from acting on it as well.
        return true;
    }
    return false;
}

void StationMenu::open(const QPoint& at) {
    // Built anew at each opening, as the texts and the enabled items depend on the list, the
    // tuning and the file at that moment.
    menu_.clear();
    const userfiles::StationTable& table = book_.table();
    const int current = list_.itemIndex();
    // An index of -1, or one past the table's end, counts as nothing picked: the items that act on
    // a station are then shown disabled and without a name.
    const bool picked = current >= 0 && current < table.size();
    // What the menu names is what its items act on, whatever the list or the tuning becomes
    // while it is open.
    const userfiles::Station station = picked ? table[current] : userfiles::Station{};
    const int code = tuning_.slider.position();
    const QString name = itemText(station.name);
    // The frequency belongs to the byte on the gauge, not to the slider's code; the two differ
    // while the inversion is on.
    const QString mhz =
        TuningFacts::frequency(calibration_.calibration(), tuning_.gauge.progress());
    if (!book_.editable())
        menu_.addAction(tr("The station file has a fault: mend it to change the list"))
            ->setEnabled(false);
    // Items added through this are disabled while the station file has a fault, whatever their own
    // condition says. The seek items below go straight to the menu, as seeking does not need the
    // file.
    auto add = [this](const QString& text, bool enabled, auto handler) {
        QAction* action = menu_.addAction(text, this, handler);
        action->setEnabled(enabled && book_.editable());
    };
    if (removed_) {
        add(tr("U&ndo remove '%1'").arg(itemText(removed_->first.name)), true,
            [this] { undoRemove(); });
        menu_.addSeparator();
    }
    add(mhz.isEmpty() ? tr("&Save code %1 as a station...").arg(code)
                      : tr("&Save code %1 (%2) as a station...").arg(QString::number(code), mhz),
        table.size() < userfiles::MostStations, [this, code] { saveCode(code); });
    add(picked ? tr("&Rename %1...").arg(name) : tr("&Rename..."), picked,
        [this, station] { rename(station); });
    // The last station cannot be removed; remove() checks this again, as the list may have shrunk
    // since.
    add(picked ? tr("Re&move %1").arg(name) : tr("Re&move"), picked && table.size() > 1,
        [this, station] { remove(station); });
    add(tr("Move &up"), picked && current > 0, [this, station] { move(station, -1); });
    add(tr("Move &down"), picked && current < table.size() - 1,
        [this, station] { move(station, 1); });
    add(tr("&This station is at … MHz"), picked, [this, station] { giveFrequency(station); });
    // The seek action alone decides whether this part is shown. The other two are then called
    // unchecked, so offerBand() must be given all three: calling an empty std::function throws.
    if (band_.seek) {
        menu_.addSeparator();
        menu_.addAction(tr("Seek u&p"), this, [this] { band_.seek(1); });
        menu_.addAction(tr("Seek do&wn"), this, [this] { band_.seek(-1); });
        const bool canFind = band_.canFind();
        add(canFind ? tr("&Find stations...")
                    : tr("&Find stations: name the carrier pin in the settings first"),
            canFind, [this] { band_.findStations(); });
    }
    // Returns at once and the handlers run later, which is why they capture the code and the
    // station by value.
    menu_.popup(at);
}

void StationMenu::saveCode(int code) {
    askName(tr("Save as a station"), tr("Name of the station on code %1:").arg(code), QString(),
            std::nullopt, [this, code](const QString& name, int) {
                // Read when the name is given, not when the dialog opens: the list may have filled
                // up in between. askName() has made sure by then that the file can be changed.
                userfiles::StationTable table = book_.table();
                if (table.size() >= userfiles::MostStations) {
                    tk::ErrorReport::show(
                        tr("The station list holds %1 stations now, as many as it can: nothing "
                           "was saved. Remove a station first.")
                            .arg(userfiles::MostStations));
                    return;
                }
                table.append({name, code});
                book_.change(table);
                showChange(table.size() - 1);
            });
}

bool StationMenu::changeable() const {
    if (book_.editable())
        return true;
    tk::ErrorReport::show(
        tr("The station file has a fault now: nothing was changed. Mend the file first."));
    return false;
}

std::optional<int> StationMenu::placeNow(const userfiles::Station& station) const {
    // Names are unique in a list, so a name and its code find one station at most.
    const qsizetype place = book_.table().indexOf(station);
    if (place >= 0)
        return static_cast<int>(place);
    tk::ErrorReport::show(tr("The station list changed meanwhile and no longer holds '%1' on "
                             "code %2: nothing was changed. Pick the station again.")
                              .arg(station.name, QString::number(station.code)));
    return std::nullopt;
}

void StationMenu::rename(const userfiles::Station& station) {
    askName(tr("Rename the station"), tr("New name:"), station.name, station,
            [this](const QString& name, int place) {
                // The place was looked up just before this call, so it fits the table read here.
                // The code stays as it was.
                userfiles::StationTable table = book_.table();
                table[place].name = name;
                book_.change(table);
                showChange(place);
            });
}

void StationMenu::remove(const userfiles::Station& station) {
    // With a fault in the file the place is not looked up, so the user gets one message and not
    // two.
    const std::optional<int> place = changeable() ? placeNow(station) : std::nullopt;
    userfiles::StationTable table = book_.table();
    if (!place || table.size() < 2)
        return;
    table.removeAt(*place);
    book_.change(table);
    // Set after the change, since the tableChanged handler clears it: set before, a signal from
    // this very change would end the undo at once.
    removed_.emplace(station, *place);
}

void StationMenu::undoRemove() {
    if (!changeable())
        return;
    if (!removed_) {
        tk::ErrorReport::show(tr("The station list changed since the removal: nothing was put "
                                 "back. Save the station again from its code."));
        return;
    }
    // Copies, not references: the change below may clear removed_ while both are still needed.
    const auto [station, place] = *removed_;
    userfiles::StationTable table = book_.table();
    // The list is as the removal left it, so the place still fits: station 4 of places 0 to 4
    // leaves four stations, and inserting at 4 puts it back at the end.
    table.insert(place, station);
    book_.change(table);
    showChange(place);
}

void StationMenu::move(const userfiles::Station& station, int by) {
    const std::optional<int> place = changeable() ? placeNow(station) : std::nullopt;
    userfiles::StationTable table = book_.table();
    // The menu checked the ends for the place at its opening; the station may have moved since. At
    // place 0, up gives -1 and nothing happens.
    if (!place || *place + by < 0 || *place + by >= table.size())
        return;
    table.swapItemsAt(*place, *place + by);
    book_.change(table);
    showChange(*place + by);
}

// Opens a dialog and returns; the answer is dealt with in the connected handler. A text that does
// not parse calls this again with that text and its fault.
void StationMenu::giveFrequency(const userfiles::Station& station, const QString& typed,
                                const QString& fault) {
    // With the inversion on, code 100 is sent as 155; the mask drops the high bits that ~ sets in
    // an int. The byte is fixed here, so the point goes to the one the prompt names even if the
    // inversion is switched meanwhile.
    const int byte = tuning_.inversion.isChecked() ? ~station.code & 0xFF : station.code;
    auto* dialog = new QInputDialog(list_.window());
    dialog->setObjectName(QStringLiteral("StationFrequency"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("This station is at … MHz"));
    const QString prompt =
        tr("Frequency of %1 (code %2, sent %3) in MHz, as 101.4:")
            .arg(station.name, QString::number(station.code), QString::number(byte));
    dialog->setLabelText(fault.isEmpty() ? prompt : fault + u'\n' + prompt);
    // The frequency the calibration gives the station now, to correct rather than retype.
    const std::optional<userfiles::Calibration>& calibration = calibration_.calibration();
    // Only a frequency within the calibration is offered; for a byte outside it the field starts
    // empty.
    const bool known = calibration && calibration->frequencyOf(byte).side ==
                                          userfiles::CodeFrequency::Side::Within;
    // When asked again, the field holds what was typed, to be corrected, and not the calibration's
    // value.
    dialog->setTextValue(
        fault.isEmpty() && known
            ? userfiles::MegahertzText(calibration->frequencyOf(byte).kHz, calibration->decimals())
            : typed);
    for (QLabel* label : dialog->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    connect(dialog, &QInputDialog::textValueSelected, this,
            [this, station, byte](const QString& text) {
                const std::optional<int> kHz = userfiles::ParseMegahertz(text.trimmed());
                if (!kHz) {
                    giveFrequency(station, text,
                                  tr("'%1' is not a frequency from 30 to 300 MHz.").arg(text));
                    return;
                }
                // Refused shows an error and Kept a notice; any other outcome passes without a
                // message.
                const userfiles::PointOutcome outcome = calibration_.setPoint(byte, *kHz);
                if (outcome.kind == userfiles::PointOutcome::Kind::Refused) {
                    tk::ErrorReport::show(outcome.message);
                } else if (outcome.kind == userfiles::PointOutcome::Kind::Kept) {
                    auto* box = new QMessageBox(QMessageBox::Information, tr("Calibration"),
                                                outcome.message, QMessageBox::Ok, list_.window());
                    box->setObjectName(QStringLiteral("CalibrationKept"));
                    box->setAttribute(Qt::WA_DeleteOnClose);
                    box->setTextFormat(Qt::PlainText);
                    box->open();
                }
            });
    dialog->open();
}

// Once a name is entered, the checks run in this order: the file can be changed, the station being
// renamed is still there, the name has no fault. Only then is `use` called, with the trimmed name,
// so the callers need not repeat these checks.
void StationMenu::askName(const QString& title, const QString& prompt, const QString& name,
                          const std::optional<userfiles::Station>& own, const NameUse& use) {
    auto* dialog = new QInputDialog(list_.window());
    dialog->setObjectName(QStringLiteral("StationName"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(name);
    // The prompt may quote a name from the file: shown as it is, never as markup.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    connect(dialog, &QInputDialog::textValueSelected, this,
            [this, title, prompt, own, use](const QString& typed) {
                if (!changeable())
                    return;
                // For a new station -1 is a value and passes the test below; an empty place means
                // the station is gone, which placeNow() has already told the user.
                const std::optional<int> place = own ? placeNow(*own) : -1;
                if (!place)
                    return;
                const QString chosen = typed.trimmed();
                // The trimmed name is checked, but the dialog opens again with the text just as
                // typed.
                if (const auto fault = userfiles::NameFault(chosen, book_.table(), *place))
                    askName(title, *fault + u'\n' + prompt, typed, own, use);
                else
                    use(chosen, *place);
            });
    dialog->open();
}

// The list shows the station the change was made to, as if picked, without tuning to it.
void StationMenu::showChange(int current) {
    // A place the list does not have leaves its selection alone.
    if (current >= 0 && current < list_.count())
        list_.setCurrentIndex(current);
}
