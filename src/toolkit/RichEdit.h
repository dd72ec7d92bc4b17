// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <functional>

namespace tk {

// A text view that the program appends lines to and the user may edit. Its capacity counts
// characters, each line break as one; a line that would not fit is never added in part.
class RichEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr int DefaultCapacity = 64 * 1024;

    explicit RichEdit(QWidget* parent);

    int capacity() const { return capacity_; }
    void setCapacity(int characters) { capacity_ = characters; }
    int length() const;
    QStringList lines() const;

    // Appends a line after the last and puts the caret at its end; a line that does not fit
    // raises "RichEdit line insertion error".
    void addLine(const QString& line);

    // The line that tells, when recording resumes, how many lines were left out; the owner of
    // the log words it. Without one, recording resumes with no trace of the gap.
    void setGapLine(std::function<QString(int linesLeftOut)> gapLine) {
        gapLine_ = std::move(gapLine);
    }

    // As addLine, but a line that does not fit is left out and counted, and the count is
    // announced through noticeChanged. Recording resumes once a line fits again after the gap
    // line, so the log keeps a trace of its gap; or, as soon as an edit of the user's has made
    // room for the gap line, with that line alone, whether or not another line comes.
    void addLineOrCount(const QString& line);
    int linesLeftOut() const { return leftOut_; }
    bool noticeShown() const { return leftOut_ > 0; }

signals:
    // The text to show the user while lines are left out; empty once recording resumes.
    void noticeChanged(const QString& notice);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool fits(qsizetype characters) const;
    void append(const QString& line);
    void contentsChanged(int removed, int added);
    void resumeIfRoom();

    int capacity_ = DefaultCapacity;
    int leftOut_ = 0;
    std::function<QString(int)> gapLine_;
};

} // namespace tk
