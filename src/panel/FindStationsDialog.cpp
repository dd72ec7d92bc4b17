// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindStationsDialog.h"

#include "BandSweep.h"
#include "StationBook.h"
#include "StationNames.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Runs a band sweep inside a dialog and turns its result into stations to add. The constructor
// starts the sweep, whose codes move the progress bar; its result goes to showFound(), which fills
// the table and only then makes the add button. The table itself holds the user's choices: add()
// reads names, ticks and codes back from its items, checks them on a copy of the station list and
// hands that copy to the book in one change. On a fault the dialog stays open with its rows as
// they were.
enum Column { NameColumn, CodeColumn };

} // namespace

// The sweep is a child of the dialog and goes with it, while the book is held by reference and
// must outlive both.
FindStationsDialog::FindStationsDialog(QWidget& window, tk::TrackBar& tuning, std::int64_t stepMs,
                                       userfiles::CarrierPin carrier, userfiles::StationBook& book,
                                       Naming naming)
    : QDialog(&window), book_(book), naming_(std::move(naming)),
      sweep_(new BandSweep(tuning, stepMs, carrier, this)), says_(new QLabel(this)),
      progress_(new QProgressBar(this)), found_(new QTableWidget(0, 2, this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("FindStations"));
    setWindowTitle(tr("Find stations"));
    // The label later shows the faults add() finds too: as plain text, none of them is read as
    // markup.
    says_->setTextFormat(Qt::PlainText);
    says_->setWordWrap(true);
    says_->setText(tr("Every code is tuned to in turn and the carrier pin read after each "
                      "step's wait. The tuning goes back to where it was at the end."));
    progress_->setObjectName(QStringLiteral("CodeReached"));
    progress_->setAccessibleName(tr("Code reached"));
    progress_->setRange(0, 255);
    progress_->setValue(0);
    progress_->setFormat(tr("Code %v of 255"));
    found_->setObjectName(QStringLiteral("StationsFound"));
    found_->setAccessibleName(tr("Stations found"));
    found_->setHorizontalHeaderLabels({tr("Station"), tr("Code")});
    found_->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    found_->verticalHeader()->hide();
    found_->setSelectionBehavior(QAbstractItemView::SelectRows);
    found_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(says_);
    layout->addWidget(progress_);
    layout->addWidget(found_);
    layout->addWidget(buttons_);
    resize(360, 150);

    connect(sweep_, &BandSweep::reached, progress_, &QProgressBar::setValue);
    connect(sweep_, &BandSweep::finished, this, &FindStationsDialog::showFound);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::finished, sweep_, &BandSweep::cancel);
    // Started last, so that whatever the sweep emits finds its connections made.
    sweep_->start();
}

void FindStationsDialog::showFound(const std::vector<int>& middles) {
    progress_->hide();
    // Close takes the place of Cancel and also has the reject role, so the connection to reject()
    // still serves.
    buttons_->setStandardButtons(QDialogButtonBox::Close);
    if (middles.empty()) {
        say(tr("No code showed a carrier. Is the receiver on, and is the carrier pin in the "
               "settings the one its carrier signal is wired to?"));
        return;
    }
    // Without a list of the user's own, the codes are not looked up in the book: add() starts from
    // an empty table then, so each station found is offered, ticked.
    const bool ownList = !book_.noListYet();
    say(tr("%n station(s) found. Untick those you do not want and edit the names (F2), then "
           "add them to your list.",
           nullptr, static_cast<int>(middles.size())) +
        (ownList ? QString()
                 : u' ' + tr("Your list will hold the ticked stations in place of the "
                             "built-in ones.")));
    found_->setRowCount(static_cast<int>(middles.size()));
    for (int row = 0; row < found_->rowCount(); ++row) {
        const int code = middles[row];
        const std::optional<int> listed =
            ownList ? userfiles::StationOnCode(book_.table(), code) : std::nullopt;
        auto* name = new QTableWidgetItem(listed ? book_.table()[*listed].name : nameFor(code));
        if (listed) {
            // Without a check state the item reads as unticked, so add() passes over a station
            // that is already listed.
            name->setFlags(Qt::ItemIsEnabled);
            name->setToolTip(tr("Already in your list"));
        } else {
            name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable |
                           Qt::ItemIsUserCheckable);
            name->setCheckState(Qt::Checked);
        }
        auto* codeItem = new QTableWidgetItem(QString::number(code));
        // The code is kept as a number beside its text, for add() to read back.
        codeItem->setData(Qt::UserRole, code);
        codeItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Set only after nameFor() has run, which therefore compares the new name with the rows
        // above and finds no item in this one.
        found_->setItem(row, NameColumn, name);
        found_->setItem(row, CodeColumn, codeItem);
    }
    found_->show();
    add_ = buttons_->addButton(tr("&Add to the list"), QDialogButtonBox::AcceptRole);
    add_->setDefault(true);
    // Connected to the click and not to the dialog's accept, so that add() can refuse and leave
    // the dialog open.
    connect(add_, &QPushButton::clicked, this, &FindStationsDialog::add);
    resize(360, 360);
    found_->setFocus();
    found_->setCurrentCell(0, NameColumn);
}

// Two runs close together may round to one frequency: a name is the list's once.
QString FindStationsDialog::nameFor(int code) const {
    QString frequency = naming_(code);
    for (int row = 0; row < found_->rowCount(); ++row)
        if (const QTableWidgetItem* name = found_->item(row, NameColumn);
            frequency.isEmpty() || (name && name->text() == frequency))
            return tr("Code %1").arg(code);
    return frequency;
}

// The ticked stations go in together or not at all, so that a fault in one name leaves the
// list as it was.
void FindStationsDialog::add() {
    // A copy: returning early drops it and the book keeps what it had. The built-in stations are
    // left out of it.
    userfiles::StationTable table = book_.noListYet() ? userfiles::StationTable{} : book_.table();
    const qsizetype before = table.size();
    for (int row = 0; row < found_->rowCount(); ++row) {
        const QTableWidgetItem* name = found_->item(row, NameColumn);
        if (name->checkState() != Qt::Checked)
            continue;
        const QString chosen = name->text().trimmed();
        // The table already holds the ticked rows above, so a name is checked against those as
        // well as the list.
        std::optional<QString> fault = userfiles::NameFault(chosen, table);
        if (!fault && table.size() >= userfiles::MostStations)
            fault = tr("the list would hold more than %1 stations: untick some")
                        .arg(userfiles::MostStations);
        if (fault) {
            found_->setCurrentCell(row, NameColumn);
            say(tr("Row %1: %2. Nothing was added.").arg(row + 1).arg(*fault));
            return;
        }
        table.append({chosen, found_->item(row, CodeColumn)->data(Qt::UserRole).toInt()});
    }
    // Each ticked row either grew the table or returned with a fault, so an equal size means that
    // none was ticked.
    if (table.size() == before) {
        say(tr("No station is ticked: tick those to add, or close."));
        return;
    }
    // Asked again here, as the file can change while the dialog is open; the rows stay, for
    // another try once it is mended.
    if (!book_.editable()) {
        say(tr("The station file has a fault now: nothing was added. Mend the file first."));
        return;
    }
    book_.change(table);
    accept();
}

void FindStationsDialog::say(const QString& text) {
    says_->setText(text);
}
