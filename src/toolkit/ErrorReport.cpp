// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>

namespace tk {
namespace {

// The box on the screen, if one is up, with the message it opened with.
struct OpenBox {
    QPointer<QMessageBox> box;
    QString message;
    int later = 0;
};

OpenBox& openBox() {
    static OpenBox open;
    return open;
}

// An error while a box is up is counted into that box, with its message. A box of its own would
// open inside the first one's loop, where timers and calls from outside still run: every error
// they raised would nest another box, until the user closed them one by one or the stack ran
// out.
void countIntoOpenBox(OpenBox& open, const QString& message) {
    ++open.later;
    open.box->setText(
        open.message + QStringLiteral("\n\n") +
        QCoreApplication::translate("tk::ErrorReport",
                                    "%n more error(s) while this box was open; the last: %1",
                                    nullptr, open.later)
            .arg(message));
}

// The box opens after the failing event's dispatch returns, so that no handler is still on
// the stack while the box's own event loop runs.
void showModalBox(const QString& message) {
    QMetaObject::invokeMethod(
        qApp,
        [message] {
            OpenBox& open = openBox();
            if (open.box) {
                countIntoOpenBox(open, message);
                return;
            }
            QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                            QMessageBox::Ok, QApplication::activeWindow());
            // A message may quote what the user typed: shown as it is, never as markup.
            box.setTextFormat(Qt::PlainText);
            open = {&box, message, 0};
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
