// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceFileChooser.h"

#include "PortalSave.h"
#include "TraceFile.h"
#include "TraceFormats.h"
#include "TraceWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QWindow>
#include <algorithm>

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

QString title() {
    return TraceWindow::tr("Save the trace");
}

// The dialog's types, a format each, in the order of the table of formats.
QStringList types() {
    QStringList types;
    for (const trace::TraceFormatRow& row : trace::TraceFormats())
        types << QStringLiteral("%1 (*%2)")
                     .arg(QCoreApplication::translate("trace", row.title),
                          QLatin1String(row.ending));
    return types;
}

// The name chosen of the type chosen, its ending added where it has none.
QString withEnding(QWidget* parent, const QString& path, const QString& type) {
    if (path.isEmpty() || trace::FormatOfFile(path))
        return path;
    const qsizetype chosen = std::max<qsizetype>(types().indexOf(type), 0);
    const QString ended =
        path + QLatin1String(trace::TraceFormats()[static_cast<std::size_t>(chosen)].ending);
    return mayReplace(parent, title(), ended) ? ended : QString();
}

} // namespace

QString ChooseTraceFile(QWidget* parent) {
    QString type = types().first();
    const QString path = QFileDialog::getSaveFileName(parent, title(), QStringLiteral("trace.vcd"),
                                                      types().join(QStringLiteral(";;")), &type);
    return withEnding(parent, path, type);
}

TraceFileChooser::TraceFileChooser(QWidget& owner)
    : QObject(&owner), owner_(owner), portalFolder_(QDir::currentPath()) {}

void TraceFileChooser::askPortalOn(const QDBusConnection& bus) {
    delete portal_;
    portal_ = new PortalSave(bus, this);
}

void TraceFileChooser::make() {
    if (dialog_)
        return;
    // In the working folder first, as a dialog of its own would open, not in the last folder
    // any dialog of the program visited.
    dialog_ = new QFileDialog(&owner_, title(), QDir::currentPath());
    dialog_->setObjectName(QStringLiteral("TraceFileDialog"));
    dialog_->setAcceptMode(QFileDialog::AcceptSave);
    dialog_->setNameFilters(types());
    dialog_->selectFile(QStringLiteral("trace.vcd"));
    dialog_->winId();
}

void TraceFileChooser::choose(QWidget* parent, const Answer& chosen) {
    const QPointer<QWidget> asking(parent);
    const auto fromPortal = [this, asking, chosen](const QString& path, int type) {
        if (!asking) // the window asking has gone: nothing is saved
            return;
        if (!path.isEmpty())
            portalFolder_ = QFileInfo(path).absolutePath();
        // The portal's types are the dialog's, in the same order; none said is the first.
        chosen(withEnding(asking, path, types().value(std::max(type, 0))));
    };
    const auto ownDialog = [this, asking, chosen] {
        if (asking)
            chosen(askOwnDialog(asking));
    };
    PortalSave::Question question{title(), QStringLiteral("trace.vcd"), portalFolder_, {}};
    const QStringList names = types();
    for (std::size_t row = 0; row < trace::TraceFormats().size(); ++row)
        question.types.append({names.value(static_cast<qsizetype>(row)),
                               u'*' + QLatin1String(trace::TraceFormats()[row].ending)});
    if (!portal_ || !portal_->ask(parent, question, fromPortal, ownDialog))
        chosen(askOwnDialog(parent));
}

QString TraceFileChooser::askOwnDialog(QWidget* parent) {
    make();
    // Over the window asking, as a dialog of its own would open.
    QWidget* asking = parent->window();
    dialog_->move(asking->frameGeometry().center() - dialog_->rect().center());
    dialog_->windowHandle()->setTransientParent(asking->windowHandle());
    const bool accepted = dialog_->exec() == QDialog::Accepted;
    const QString path = dialog_->selectedFiles().value(0);
    const QString type = dialog_->selectedNameFilter();
    // Ready for the next asking now, while nothing waits for it.
    dialog_->selectNameFilter(types().first());
    dialog_->selectFile(QStringLiteral("trace.vcd"));
    return accepted ? withEnding(parent, path, type) : QString();
}

} // namespace traceview
