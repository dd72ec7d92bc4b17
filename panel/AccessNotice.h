#pragma once

#include <QString>

class QWidget;

// Tells the user once, in a window that blocks nothing, why the real port could not be reached.
void ShowAccessNotice(QWidget* mainWindow, const QString& notice);
