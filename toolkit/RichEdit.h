#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class QLabel;

namespace tk {

// A text view that the program appends lines to and the user may edit. Its capacity counts
// characters, each line break as one; a line that would not fit is never added in part.
class RichEdit : public QPlainTextEdit {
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

    // As addLine, but a line that does not fit is left out and counted in a notice shown over
    // the view. Recording resumes, and the notice goes, as soon as a line fits again.
    void addLineOrCount(const QString& line);
    int linesLeftOut() const { return leftOut_; }
    bool noticeShown() const;

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool fits(const QString& line) const;
    void append(const QString& line);
    void showNotice();
    void withdrawNoticeIfRoom();

    int capacity_ = DefaultCapacity;
    int leftOut_ = 0;
    qsizetype lastLeftOutSize_ = 0;
    QLabel* notice_;
};

} // namespace tk
