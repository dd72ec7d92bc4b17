// SPDX-FileCopyrightText: 2027 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawAhead.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace traceview {
namespace {

// Works through a hidden window's direct children, one for each zero-delay timer shot, so other
// events run in between. The object is the window's child and dies with it; otherwise it deletes
// itself once the window shows or the list is empty.
class SlicedDrawing : public QObject {
public:
    explicit SlicedDrawing(QWidget& window) : QObject(&window), window_(window) {
        for (QWidget* part : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            parts_.append(part);
        QTimer::singleShot(0, this, [this] { next(); });
    }

private:
    void next() {
        if (window_.isVisible() || parts_.isEmpty()) {
            deleteLater();
            return;
        }
        // A part may be destroyed between turns; its QPointer is then null and the turn passes
        // without drawing.
        const QPointer<QWidget> part = parts_.takeFirst();
        if (part && !part->isHidden() && !part->size().isEmpty()) {
            QImage image(part->size(), QImage::Format_ARGB32_Premultiplied);
            part->render(&image);
        }
        QTimer::singleShot(0, this, [this] { next(); });
    }

    QWidget& window_;
    QList<QPointer<QWidget>> parts_;
};

} // namespace

void DrawAheadInSlices(QWidget& window) {
    new SlicedDrawing(window);
}

} // namespace traceview
