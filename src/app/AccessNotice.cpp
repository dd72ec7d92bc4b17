// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessNotice.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <algorithm>

namespace {

constexpr int Gap = 8;
const QString CommandIndent = QStringLiteral("    ");

// The area two rectangles share, 0 when they do not meet. The width is widened first, so that the
// product is not computed in int.
long long overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

// Moves a rectangle the least that brings it onto the screen, its top left first.
QRect onScreen(QRect box, const QRect& screen) {
    // The left and top edges are settled last, so a box larger than the screen keeps its top left
    // corner in view. On a screen spanning x 0 to 799, a box from 700 to 899 has its right edge
    // pulled to 799 and so starts at 600.
    box.moveRight(std::min(box.right(), screen.right()));
    box.moveBottom(std::min(box.bottom(), screen.bottom()));
    box.moveLeft(std::max(box.left(), screen.left()));
    box.moveTop(std::max(box.top(), screen.top()));
    return box;
}

// The notice as rich text: paragraphs wrap, command lines do not.
QString noticeText(const QString& notice) {
    QString html;
    for (const QString& line : notice.split(u'\n')) {
        // The indent that marks a command is cut off and the margin stands in for it. Both
        // branches escape the text, so that a < or & in a path shows as written.
        if (line.startsWith(CommandIndent))
            html += QStringLiteral("<p style=\"white-space:pre; margin-left:16px\">") +
                    line.mid(CommandIndent.size()).toHtmlEscaped() + QStringLiteral("</p>");
        else if (!line.isEmpty())
            html += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
    }
    return html;
}

} // namespace

QPoint NoticePlace(const QRect& screen, const QRect& panel, const QSize& notice) {
    // In order of preference. A panel at x 100 that is 300 wide puts the first candidate at x 408,
    // past the gap of 8.
    const QRect candidates[] = {
        QRect(QPoint(panel.x() + panel.width() + Gap, panel.y()), notice),
        QRect(QPoint(panel.x(), panel.y() + panel.height() + Gap), notice),
        QRect(QPoint(panel.x() - notice.width() - Gap, panel.y()), notice),
        QRect(QPoint(panel.x(), panel.y() - notice.height() - Gap), notice),
    };
    for (const QRect& candidate : candidates)
        if (screen.contains(candidate))
            return candidate.topLeft();
    // No candidate fits whole, so each is pushed onto the screen and compared by how much of the
    // panel it hides. The strict comparison keeps the earlier one on a tie.
    QRect best = onScreen(candidates[0], screen);
    for (const QRect& candidate : candidates) {
        const QRect placed = onScreen(candidate, screen);
        if (overlap(placed, panel) < overlap(best, panel))
            best = placed;
    }
    return best.topLeft();
}

void SetNoticeText(QMessageBox* box, const QString& notice) {
    box->setText(noticeText(notice));
}

QMessageBox* ShowAccessNotice(QWidget* mainWindow, const QString& notice) {
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(),
                                noticeText(notice), QMessageBox::Ok, mainWindow);
    box->setObjectName(QStringLiteral("AccessNotice"));
    box->setTextFormat(Qt::RichText);
    box->setWindowModality(Qt::NonModal);
    // Closing the box frees it, so a pointer kept from the return value is dead after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->show();
    // Beside the panel rather than over it, so the panel can be used at once.
    box->move(NoticePlace(mainWindow->screen()->availableGeometry(), mainWindow->frameGeometry(),
                          box->frameGeometry().size()));
    return box;
}
