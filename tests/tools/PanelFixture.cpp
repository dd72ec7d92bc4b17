// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelFixture.h"

#include "ComboBox.h"
#include "ErrorReport.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>

PanelTest::PanelTest() {
    QLocale::setDefault(QLocale::c());
    form = std::make_unique<TForm1>();
}

PanelTest::~PanelTest() = default;

void PanelTest::show() {
    form->show();
    QCoreApplication::processEvents();
}

void PanelTest::click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void PanelTest::pickStation(int index) {
    form->ComboBox2->setCurrentIndex(index);
    // The signal is emitted by hand to stand for the user's choice, after the index is set, so a
    // handler that reads the index finds the new one.
    emit form->ComboBox2->activated(index);
}

void PanelTest::saveAsStationByKeys(const QString& name) {
    form->activateWindow();
    form->ComboBox2->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_S);
    // The menu key must open the dialog without blocking, or this line would not be reached while
    // it is up.
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* field = dialog->findChild<QLineEdit*>();
    TypeText(field, name);
    QTest::keyClick(field, Qt::Key_Return);
}

std::vector<PortOp> PanelTest::writesTo(int number) const {
    std::vector<PortOp> result;
    for (const PortOp& op : port.writes())
        if (op.port == number)
            result.push_back(op);
    return result;
}

std::vector<int> PanelTest::valuesWrittenTo(int number) const {
    std::vector<int> values;
    for (const PortOp& op : writesTo(number))
        values.push_back(op.value);
    return values;
}
