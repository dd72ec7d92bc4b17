// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QMessageBox;
class QWidget;

// Tells the user once, in a window that blocks nothing, why the real port could not be reached.
// The commands in it (the lines indented by four spaces) each keep to one line, never broken
// inside a path or an option, and can be selected for copying. The window closes itself.
QMessageBox* ShowAccessNotice(QWidget* mainWindow, const QString& notice);
// Puts another text in a notice that is up, laid out as a new one's.
void SetNoticeText(QMessageBox* box, const QString& notice);

// Where a notice of the given size goes on the screen: beside the panel where it fits (to its
// right, below, to its left, above), otherwise where it covers least of the panel.
QPoint NoticePlace(const QRect& screen, const QRect& panel, const QSize& notice);
