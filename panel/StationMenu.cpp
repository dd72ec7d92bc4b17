/*
 * Puts a context menu on the station list and carries its choices through to the station book. An
 * event filter opens the menu, which is built afresh from the book and the list's current item.
 * Each change is made to a copy of the table that is then handed to the book, and all but a
 * removal make the list show the entry concerned. Menu and name dialog return at once, so the book
 * can change while they are open; the handlers therefore fetch the table again.
 */
#include "StationMenu.h"

#include "ComboBox.h"
#include "StationBook.h"
#include "StationNames.h"
#include "TrackBar.h"

#include <QContextMenuEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// A name as a menu item shows it: an ampersand is the item's own, not a shortcut's mark.
QString itemText(const QString& name) {
    return QString(name).replace(u'&', QStringLiteral("&&"));
}

bool menuKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Menu ||
           (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

} // namespace

StationMenu::StationMenu(tk::ComboBox& list, const tk::TrackBar& tuning,
                         stations::StationBook& book)
    : QObject(&list), list_(list), tuning_(tuning), book_(book), menu_(&list) {
    menu_.setObjectName(QStringLiteral("StationMenu"));
    menu_.setAccessibleName(tr("Station list"));
    // Clicks and keys can reach either the list or its edit field, so both are watched.
    list.installEventFilter(this);
    list.lineEdit()->installEventFilter(this);
}

bool StationMenu::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        // A request that did not come from the mouse opens the menu at the list's lower left
        // corner.
        open(request->reason() == QContextMenuEvent::Mouse
                 ? request->globalPos()
                 : list_.mapToGlobal(QPoint(0, list_.height())));
        // Stops the event here, or the edit field would go on to show its own menu.
        return true;
    }
    if (menuKey(event)) {
        open(list_.mapToGlobal(QPoint(0, list_.height())));
        return true;
    }
    return false;
}

void StationMenu::open(const QPoint& at) {
    menu_.clear();
    const stations::StationTable& table = book_.table();
    const int current = list_.itemIndex();
    const bool picked = current >= 0 && current < table.size();
    const QString name = picked ? itemText(table[current].name) : QString();
    if (!book_.editable())
        menu_.addAction(tr("The station file has a fault: mend it to change the list"))
            ->setEnabled(false);
    // A book that cannot be edited disables every action, whatever the action's own condition
    // says.
    auto add = [this](const QString& text, bool enabled, auto handler) {
        QAction* action = menu_.addAction(text, this, handler);
        action->setEnabled(enabled && book_.editable());
    };
    add(tr("&Save code %1 as a station...").arg(tuning_.position()),
        table.size() < stations::MostStations, [this] { saveCode(); });
    add(picked ? tr("&Rename %1...").arg(name) : tr("&Rename..."), picked, [this] { rename(); });
    // The last station left cannot be removed; remove() checks this again.
    add(picked ? tr("Re&move %1").arg(name) : tr("Re&move"), picked && table.size() > 1,
        [this] { remove(); });
    add(tr("Move &up"), picked && current > 0, [this] { move(-1); });
    add(tr("Move &down"), picked && current < table.size() - 1, [this] { move(1); });
    menu_.popup(at);
}

void StationMenu::saveCode() {
    // Taken before the dialog opens, so the station gets the code its prompt names even if the
    // tuning moves meanwhile.
    const int code = tuning_.position();
    askName(tr("Save as a station"), tr("Name of the station on code %1:").arg(code), QString(), -1,
            [this, code](const QString& name) {
                stations::StationTable table = book_.table();
                table.append({name, code});
                book_.change(table);
                showChange(table.size() - 1);
            });
}

// The station the list shows: the file may have changed since the menu opened.
std::optional<int> StationMenu::shown() const {
    const int current = list_.itemIndex();
    if (current < 0 || current >= book_.table().size())
        return std::nullopt;
    return current;
}

void StationMenu::rename() {
    const std::optional<int> shownNow = shown();
    if (!shownNow)
        return;
    const int current = *shownNow;
    askName(tr("Rename the station"), tr("New name:"), book_.table()[current].name, current,
            [this, current](const QString& name) {
                stations::StationTable table = book_.table();
                // The table may have shrunk while the dialog was open; the new name is then
                // dropped.
                if (current >= table.size())
                    return;
                table[current].name = name;
                book_.change(table);
                showChange(current);
            });
}

void StationMenu::remove() {
    const std::optional<int> current = shown();
    stations::StationTable table = book_.table();
    if (!current || table.size() < 2)
        return;
    table.removeAt(*current);
    book_.change(table);
}

void StationMenu::move(int by) {
    const std::optional<int> current = shown();
    stations::StationTable table = book_.table();
    // With three stations, moving index 2 by 1 gives 3 and moving index 0 by -1 gives -1: both
    // leave the table as it is.
    if (!current || *current + by < 0 || *current + by >= table.size())
        return;
    table.swapItemsAt(*current, *current + by);
    book_.change(table);
    showChange(*current + by);
}

void StationMenu::askName(const QString& title, const QString& prompt, const QString& name,
                          int except, const std::function<void(const QString&)>& use) {
    auto* dialog = new QInputDialog(list_.window());
    dialog->setObjectName(QStringLiteral("StationName"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(name);
    // The prompt may quote a name from the file: shown as it is, never as markup.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // Sent only when the dialog is accepted, so cancelling changes nothing. A refused name opens a
    // new dialog with the typed text kept and the fault above the prompt; the prompt passed on is
    // the one without the fault, so a second refusal replaces the first message instead of adding
    // to it.
    connect(dialog, &QInputDialog::textValueSelected, this,
            [this, title, prompt, except, use](const QString& typed) {
                const QString chosen = typed.trimmed();
                if (const auto fault = stations::NameFault(chosen, book_.table(), except))
                    askName(title, *fault + u'\n' + prompt, typed, except, use);
                else
                    use(chosen);
            });
    dialog->open();
}

// The list shows the station the change was made to, as if picked, without tuning to it.
void StationMenu::showChange(int current) {
    // An index the list does not hold leaves its current item alone.
    if (current >= 0 && current < list_.count())
        list_.setCurrentIndex(current);
}
