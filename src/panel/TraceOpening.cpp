// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceOpening.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

namespace {

// Puts the trace's entry below the field's own context menu.
class TraceMenuEntry : public QObject {
public:
    // The field is both the parent and the watched object, so the filter lives as long as the
    // field does. That is why OfferTrace can drop the pointer it gets from new.
    TraceMenuEntry(QLineEdit* field, QAction* open) : QObject(field), field_(field), open_(open) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != field_ || event->type() != QEvent::ContextMenu)
            return false;
        // The caller owns the menu this returns, and popup() comes back while it is still open, so
        // the menu has to delete itself on closing. open_ is only shown in it and stays the
        // window's.
        QMenu* menu = field_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addAction(open_);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        // True ends the event here; passed on, it would make the field open its own menu as well.
        return true;
    }

private:
    QLineEdit* field_;
    QAction* open_;
};

} // namespace

QKeySequence TraceKey() {
    return QKeySequence(Qt::CTRL | Qt::Key_T);
}

QString TraceHint() {
    return QCoreApplication::translate("TraceOpening",
                                       "%1 or the context menu: the trace of the port over time")
        .arg(TraceKey().toString(QKeySequence::NativeText));
}

void OfferTrace(QWidget* window, std::initializer_list<QLineEdit*> fields,
                const std::function<void()>& open) {
    auto* action =
        new QAction(QCoreApplication::translate("TraceOpening", "Trace of the port"), window);
    action->setObjectName(QStringLiteral("OpenTrace"));
    action->setShortcut(TraceKey());
    action->setShortcutContext(Qt::WindowShortcut);
    // With the window as context, the connection ends when the window goes.
    QObject::connect(action, &QAction::triggered, window, open);
    window->addAction(action);
    for (QLineEdit* field : fields)
        new TraceMenuEntry(field, action);
}
