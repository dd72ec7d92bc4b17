// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <map>

namespace tk {

// A one-line status under a window. It tells a standing fact (its text and tooltip) unless an
// alert is raised: then the most urgent alert is shown in red until it is withdrawn, and the
// standing fact comes back as it is at that moment. Alerts and the fact never overwrite each
// other, and the line keeps its font. The red is one that reads on the window's colour; a
// text too long for the line ends in an ellipsis, and its tooltip and accessible name hold
// the whole of it.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent);

    void setFact(const QString& text, const QString& details);

    // Raises or, with an empty message, withdraws the alert of one urgency; the lowest shows.
    void setAlert(int urgency, const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    QString fact_;
    QString details_;
    std::map<int, QString> alerts_;
};

} // namespace tk
