#include "AccessNotice.h"

#include <QCoreApplication>
#include <QMessageBox>

void ShowAccessNotice(QWidget* mainWindow, const QString& notice) {
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), notice,
                                QMessageBox::Ok, mainWindow);
    box->setObjectName(QStringLiteral("AccessNotice"));
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->show();
    // Beside the panel rather than over it, so the panel can be used at once.
    box->move(mainWindow->frameGeometry().topRight() + QPoint(8, 0));
}
