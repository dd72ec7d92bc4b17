/*
 * Holds an editable log to a character capacity. Program lines are checked by fits: addLine throws
 * on one too long, while addLineOrCount counts it and shows a notice over the view. Pasted text is
 * cut to the room left, and typed characters are dropped when there is none. Every change of the
 * document's contents checks whether the last line left out would now fit, and if so withdraws the
 * notice.
 */
#include "RichEdit.h"

#include "Error.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

namespace tk {

RichEdit::RichEdit(QWidget* parent) : QPlainTextEdit(parent), notice_(new QLabel(this)) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setUndoRedoEnabled(false);
    notice_->setWordWrap(true);
    notice_->setAutoFillBackground(true);
    notice_->setStyleSheet(
        QStringLiteral("QLabel { background: #fff3b0; color: black; padding: 1px 3px; }"));
    notice_->hide();
    connect(document(), &QTextDocument::contentsChanged, this, &RichEdit::withdrawNoticeIfRoom);
}

// Qt counts the final paragraph separator too, so an empty document reports 1 character and has
// length 0 here.
int RichEdit::length() const {
    return document()->characterCount() - 1;
}

QStringList RichEdit::lines() const {
    QStringList result;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        result << b.text();
    return result;
}

// The 1 is the line break that append inserts first. With capacity 10 and length 4, a line of 5
// characters fits exactly and one of 6 does not.
bool RichEdit::fits(const QString& line) const {
    return length() + 1 + line.size() <= capacity_;
}

// Inserts through its own cursor, wherever the user's caret stands; setTextCursor then moves the
// caret to the end and drops any selection.
void RichEdit::append(const QString& line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(line);
    setTextCursor(cursor);
}

void RichEdit::addLine(const QString& line) {
    if (!fits(line))
        throw Error(QStringLiteral("RichEdit line insertion error"));
    append(line);
}

void RichEdit::addLineOrCount(const QString& line) {
    if (fits(line)) {
        append(line);
        leftOut_ = 0;
        notice_->hide();
        return;
    }
    ++leftOut_;
    lastLeftOutSize_ = line.size();
    showNotice();
}

// Asks isHidden, because isVisible would also be false while the window itself is not shown.
bool RichEdit::noticeShown() const {
    return !notice_->isHidden();
}

void RichEdit::showNotice() {
    notice_->setText(QStringLiteral("Log full: %1 line(s) not recorded. Delete some text to "
                                    "resume.")
                         .arg(leftOut_));
    if (notice_->isHidden()) {
        notice_->show();
        // Places the label, since showing it brings the view no resize event of its own.
        resizeEvent(nullptr);
    }
}

// The user may make room by editing the log, which is not read-only.
void RichEdit::withdrawNoticeIfRoom() {
    if (leftOut_ == 0 || length() + 1 + lastLeftOutSize_ > capacity_)
        return;
    leftOut_ = 0;
    notice_->hide();
}

void RichEdit::insertFromMimeData(const QMimeData* source) {
    // Pasting keeps to the capacity as typing does: what does not fit is cut off.
    const int room = capacity_ - length() + textCursor().selectedText().size();
    QString text = source->text();
    // Replaced text counts as room: capacity 100, length 95 and 10 characters selected leave 15.
    // Room is negative if the capacity was set below the present length.
    if (text.size() > room)
        text.truncate(std::max(room, 0));
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

void RichEdit::keyPressEvent(QKeyEvent* event) {
    // Keys such as Backspace carry no printable text and must pass, or a full log could not be
    // shortened. Typing over a selection passes too, as it replaces text.
    const bool adds = !event->text().isEmpty() && event->text().at(0).isPrint();
    if (adds && !textCursor().hasSelection() && length() + event->text().size() > capacity_) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void RichEdit::resizeEvent(QResizeEvent* event) {
    // Null when showNotice calls this only to place the label; the base class needs a real event.
    if (event)
        QPlainTextEdit::resizeEvent(event);
    const QRect area = viewport()->geometry();
    const int height = notice_->heightForWidth(area.width());
    // QRect's bottom is the last row inside, hence the 1: rows 0 to 99 and a height of 20 give a
    // top of 80.
    notice_->setGeometry(area.left(), area.bottom() - height + 1, area.width(), height);
}

} // namespace tk
