/*
 * Drives the main window for the tests, sending it input, running the real event loop and picking
 * out the port writes that result. The waiting functions do not move the manual clock; that takes
 * advance().
 */
#include "PanelFixture.h"

#include "ComboBox.h"
#include "ErrorReport.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLocale>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

// The condition is called over and over, and once more for the result, so it must bear repeating.
// One that holds at once returns without running the loop.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    QDeadlineTimer deadline(timeout);
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition() || deadline.hasExpired())
            loop.quit();
    });
    check.start(2);
    if (!condition())
        loop.exec();
    return condition();
}

void RunEventLoop(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// For example, '<b>x</b>' comes back as 'x'.
QString ShownByToolTip(const QString& tip) {
    QTextDocument document;
    if (Qt::mightBeRichText(tip))
        document.setHtml(tip);
    else
        document.setPlainText(tip);
    return document.toPlainText();
}

PanelTest::PanelTest() {
    QLocale::setDefault(QLocale::c());
    // Made in the body, when the members that replace the timers, port and clock are already in
    // place.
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

// Qt's combo box emits activated only for a user's choice, not for setCurrentIndex, so it is
// emitted here, once the new index is set.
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
