// SPDX-FileCopyrightText: 2027 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

class QWidget;

namespace traceview {

// Asks the desktop's file chooser portal where to save. Its dialog runs in the portal's own
// process, so the panel's loop, and with it the monitor, goes on while the user chooses: the
// panel's own dialog stops the loop for tens of milliseconds while it is made and drawn.
class PortalSave : public QObject {
    Q_OBJECT

public:
    // A file type offered: its name as shown and its one pattern ("*.vcd").
    struct Type {
        QString name;
        QString pattern;
    };
    struct Question {
        QString title;
        QString name; // the file's name offered
        QString folder;
        QList<Type> types;
    };
    // The local file chosen and the index of the type chosen (-1 when the portal did not say);
    // an empty path when the user cancelled or the answer named no local file.
    using Answer = std::function<void(const QString& path, int type)>;

    // Asks on `bus`; a bus not connected has no portal.
    PortalSave(const QDBusConnection& bus, QObject* parent);

    // False when no portal is there to ask, and nothing was asked. Otherwise `chosen` gets the
    // answer later, or `unanswered` runs when the portal turns the question down or gives no
    // reply: then it is not asked again. A question asked while one is out is dropped: the
    // portal's dialog is up.
    bool ask(QWidget* parent, const Question& question, Answer chosen,
             std::function<void()> unanswered);

private slots:
    void answered(uint response, const QVariantMap& results);

private:
    void listen(const QString& request);
    void stopListening();

    QDBusConnection bus_;
    bool absent_ = false;
    int asked_ = 0;
    QString request_;
    QList<Type> types_;
    Answer chosen_;
};

// The local path a portal's answer names, or empty: a file:// address of this computer, with
// no query or fragment, naming a file, not a folder.
QString LocalPathOfPortalAnswer(const QString& uri);

} // namespace traceview
