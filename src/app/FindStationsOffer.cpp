// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindStationsOffer.h"

#include "AccessNotice.h"
#include "StationBook.h"
#include "TrackBar.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

// Builds the offer only when a carrier pin is set and the station book reports no list yet;
// otherwise it returns nullptr and shows nothing. The time quoted comes from the scan speed on
// TrackBar2, rounded up to whole seconds: a position of 50 gives 12800, plus 999, over 1000, so 13
// s. The box is shown without waiting, and the answer arrives later through a signal that may
// start the form's search.
QMessageBox* OfferFindStations(TForm1& form) {
    if (!form.Carrier || !form.Stations->noListYet())
        return nullptr;
    // One step a code, 256 codes, at the scan's speed.
    const int seconds = (form.TrackBar2->position() * 256 + 999) / 1000;
    auto* box = new QMessageBox(
        QMessageBox::Question, QCoreApplication::translate("FindStationsOffer", "Find stations"),
        QCoreApplication::translate(
            "FindStationsOffer",
            "The settings name the carrier pin, and you keep no station list yet. Find "
            "the stations on your band now? The sweep tunes to every code once, in about %1 s.")
            .arg(seconds),
        QMessageBox::NoButton, &form);
    box->setObjectName(QStringLiteral("FindStationsOffer"));
    box->setTextFormat(Qt::PlainText);
    QPushButton* find =
        box->addButton(QCoreApplication::translate("FindStationsOffer", "&Find stations..."),
                       QMessageBox::AcceptRole);
    box->addButton(QCoreApplication::translate("FindStationsOffer", "Not now"),
                   QMessageBox::RejectRole);
    box->setWindowModality(Qt::NonModal);
    // The box deletes itself once closed, so the returned pointer must not be kept past that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::buttonClicked, &form,
                     [&form, find](QAbstractButton* clicked) {
                         // Both buttons emit this signal; "Not now" matches nothing here and
                         // merely closes the box.
                         if (clicked == find)
                             form.findStations();
                     });
    box->show();
    // Moved after show(), as Qt cannot know a window's frame size before then.
    box->move(NoticePlace(form.screen()->availableGeometry(), form.frameGeometry(),
                          box->frameGeometry().size()));
    return box;
}
