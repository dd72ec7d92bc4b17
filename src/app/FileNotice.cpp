// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileNotice.h"

#include "AccessNotice.h"

#include <QMessageBox>
#include <QTimer>
#include <QWidget>

FileNotice::FileNotice(QWidget& panel) : QObject(&panel), panel_(panel) {}

void FileNotice::tell(const QString& fault) {
    fault_ = fault;
    if (due_)
        return;
    due_ = true;
    // Once the window shows: a notice told before it would have nowhere to stand.
    QTimer::singleShot(0, this, [this] {
        due_ = false;
        show();
    });
}

void FileNotice::mended() {
    fault_.clear();
    if (box_)
        box_->close();
}

void FileNotice::show() {
    if (fault_.isEmpty())
        return;
    if (box_)
        SetNoticeText(box_, fault_);
    else
        box_ = ShowAccessNotice(&panel_, fault_);
}
