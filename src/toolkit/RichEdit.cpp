// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RichEdit.h"

#include "Error.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

namespace tk {

RichEdit::RichEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setUndoRedoEnabled(false);
    // Tab moves on to the next control: a keyboard user must be able to leave the log.
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int, int removed, int added) { contentsChanged(removed, added); });
}

int RichEdit::length() const {
    return document()->characterCount() - 1;
}

QStringList RichEdit::lines() const {
    QStringList result;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        result << b.text();
    return result;
}

// Whether this many more characters keep the log within its capacity; a caller counts a line
// as its characters and one for its line break.
bool RichEdit::fits(qsizetype characters) const {
    return length() + characters <= capacity_;
}

void RichEdit::append(const QString& line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(line);
    setTextCursor(cursor);
}

void RichEdit::addLine(const QString& line) {
    if (!fits(1 + line.size()))
        throw Error(QStringLiteral("RichEdit line insertion error"));
    append(line);
}

void RichEdit::addLineOrCount(const QString& line) {
    // After a gap, the gap line goes in only together with the line that ends it.
    const bool resuming = leftOut_ > 0;
    const QString gap = resuming && gapLine_ ? gapLine_(leftOut_) : QString();
    const qsizetype gapSize = gap.isNull() ? 0 : 1 + gap.size();
    if (fits(gapSize + 1 + line.size())) {
        if (!gap.isNull())
            append(gap);
        append(line);
        if (resuming) {
            leftOut_ = 0;
            emit noticeChanged({});
        }
        return;
    }
    ++leftOut_;
    emit noticeChanged(tr("Log full: %n data line(s) not recorded. Delete some of the log to "
                          "resume recording.",
                          nullptr, leftOut_));
}

void RichEdit::contentsChanged(int removed, int added) {
    // Checked once the edit is over: the document is in the middle of it now.
    if (leftOut_ > 0 && removed > added)
        QMetaObject::invokeMethod(this, &RichEdit::resumeIfRoom, Qt::QueuedConnection);
}

void RichEdit::resumeIfRoom() {
    if (leftOut_ == 0)
        return;
    const QString gap = gapLine_ ? gapLine_(leftOut_) : QString();
    if (!fits(gap.isNull() ? 0 : 1 + gap.size()))
        return;
    leftOut_ = 0;
    if (!gap.isNull())
        append(gap);
    emit noticeChanged({});
}

void RichEdit::insertFromMimeData(const QMimeData* source) {
    // Pasting keeps to the capacity as typing does: what does not fit is cut off.
    const int room = capacity_ - length() + textCursor().selectedText().size();
    QString text = source->text();
    if (text.size() > room)
        text.truncate(std::max(room, 0));
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

void RichEdit::keyPressEvent(QKeyEvent* event) {
    // A shortcut (Ctrl+A, Ctrl+C) adds nothing, whatever text its event carries.
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const bool adds = !shortcut && !event->text().isEmpty() && event->text().at(0).isPrint();
    if (adds && !textCursor().hasSelection() && length() + event->text().size() > capacity_) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace tk
