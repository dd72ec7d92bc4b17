#pragma once

#include <QLabel>
#include <map>

namespace tk {

// A one-line status under a window. It tells a standing fact (its text and tooltip) unless an
// alert is raised: then the most urgent alert is shown in red until it is withdrawn, and the
// standing fact comes back as it is at that moment. Alerts and the fact never overwrite each
// other, and the line keeps its font.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent);

    void setFact(const QString& text, const QString& details);

    // Raises or, with an empty message, withdraws the alert of one urgency; the lowest shows.
    void setAlert(int urgency, const QString& message);

private:
    void refresh();

    QString fact_;
    QString details_;
    std::map<int, QString> alerts_;
};

} // namespace tk
