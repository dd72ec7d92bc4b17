#include "PanelFixture.h"

#include "ComboBox.h"
#include "ErrorReport.h"

#include <QLocale>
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
    emit form->ComboBox2->activated(index);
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
