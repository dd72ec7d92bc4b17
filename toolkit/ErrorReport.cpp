#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>

namespace tk {
namespace {

// The box opens after the failing event's dispatch returns, so that no handler is still on
// the stack while the box's own event loop runs.
void showModalBox(const QString& message) {
    QMetaObject::invokeMethod(
        qApp,
        [message] {
            QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                            QMessageBox::Ok, QApplication::activeWindow());
            // A message may quote what the user typed: shown as it is, never as markup.
            box.setTextFormat(Qt::PlainText);
            box.exec();
        },
        Qt::QueuedConnection);
}

} // namespace

ErrorReport::Presenter& ErrorPresenterSetting() {
    static ErrorReport::Presenter current = showModalBox;
    return current;
}

void ErrorReport::show(const QString& message) {
    ErrorPresenterSetting()(message);
}

QString MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("tk::ErrorReport",
                                           "An unknown error ended the last action.");
    }
}

} // namespace tk
