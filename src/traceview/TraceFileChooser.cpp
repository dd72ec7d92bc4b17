// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceFileChooser.h"

#include "TraceFile.h"
#include "TraceWindow.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace traceview {
namespace {

// The dialog asked about the name as typed, not about the one with the ending added: a file
// there would be replaced unasked, and what it held lost.
bool mayReplace(QWidget* parent, const QString& title, const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        return true;
    QMessageBox box(QMessageBox::Warning, title,
                    TraceWindow::tr("%1 already exists. Replace it?").arg(file.fileName()),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    // The name is the user's own: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

QString ChooseTraceFile(QWidget* parent) {
    const QString title = TraceWindow::tr("Save the trace");
    const QString vcd = TraceWindow::tr("Value change dump (*.vcd)");
    const QString csv = TraceWindow::tr("Comma-separated values (*.csv)");
    QString type = vcd;
    QString path = QFileDialog::getSaveFileName(parent, title, QStringLiteral("trace.vcd"),
                                                vcd + QStringLiteral(";;") + csv, &type);
    if (path.isEmpty() || trace::FormatOfFile(path))
        return path;
    const QString ended = path + (type == csv ? QStringLiteral(".csv") : QStringLiteral(".vcd"));
    return mayReplace(parent, title, ended) ? ended : QString();
}

} // namespace traceview
