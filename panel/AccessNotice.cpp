#include "AccessNotice.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>

void ShowAccessNotice(QWidget* mainWindow, const QString& notice) {
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), notice,
                                QMessageBox::Ok, mainWindow);
    box->setObjectName(QStringLiteral("AccessNotice"));
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->show();
    // Beside the panel rather than over it, so the panel can be used at once: to its right,
    // else below it, else to its left, whichever fits on the screen first.
    const QRect screen = mainWindow->screen()->availableGeometry();
    const QRect panel = mainWindow->frameGeometry();
    const QSize size = box->frameGeometry().size();
    for (const QPoint at : {panel.topRight() + QPoint(8, 0), panel.bottomLeft() + QPoint(0, 8),
                            panel.topLeft() - QPoint(size.width() + 8, 0)}) {
        if (screen.contains(QRect(at, size))) {
            box->move(at);
            return;
        }
    }
}
