// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QMessageBox;
class QWidget;

// The one notice beside the panel for a file of the user's: a new fault takes the place of the
// one shown, and the notice goes when the file is mended, so that a file rewritten in a loop
// keeps one window up, not one a change.
class FileNotice : public QObject {
    Q_OBJECT

public:
    explicit FileNotice(QWidget& panel);

    void tell(const QString& fault);
    void mended();

private:
    void show();

    QWidget& panel_;
    QString fault_;
    bool due_ = false;
    QPointer<QMessageBox> box_;
};
