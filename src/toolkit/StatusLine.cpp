#include "StatusLine.h"

#include "Shortened.h"

namespace tk {
namespace {

const QColor AlertColor(0xc0, 0x00, 0x00);

} // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    // The line shows port texts and device paths: never as markup.
    setTextFormat(Qt::PlainText);
}

void StatusLine::setFact(const QString& text, const QString& details) {
    fact_ = text;
    details_ = details;
    refresh();
}

void StatusLine::setAlert(int urgency, const QString& message) {
    const auto before = alerts_.find(urgency);
    if (before != alerts_.end() && before->second == message)
        return;
    if (message.isEmpty()) {
        if (before == alerts_.end())
            return;
        alerts_.erase(before);
    } else {
        alerts_[urgency] = message;
    }
    refresh();
}

void StatusLine::refresh() {
    // Only the text colour is ever set; everything else follows the window.
    QPalette colours;
    if (alerts_.empty()) {
        setPalette(colours);
        setText(fact_);
        setToolTip(PlainToolTip(details_));
        return;
    }
    const QString& message = alerts_.begin()->second;
    colours.setColor(QPalette::WindowText, AlertColor);
    setPalette(colours);
    setText(fontMetrics().elidedText(message, Qt::ElideRight, width()));
    setToolTip(PlainToolTip(message));
}

} // namespace tk
