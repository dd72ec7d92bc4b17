// SPDX-FileCopyrightText: 2027 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QDBusMessage;

// The desktop's file chooser portal as the panel meets it, on a bus of the test's own: it takes
// each SaveFile question, notes it, and answers only when told, as a user choosing would.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    struct Question {
        QString sender;
        QString window;
        QString title;
        QVariantMap options;
        QString filtersSignature; // of the "filters" option
        QString handle;           // where the answer goes
    };

    // Connects to the bus at `address` and takes the portal's name there.
    explicit FakePortal(const QString& address);
    ~FakePortal() override;
    FakePortal(const FakePortal&) = delete;
    FakePortal& operator=(const FakePortal&) = delete;

    bool ready() const { return ready_; }
    const QList<Question>& questions() const { return questions_; }

    // Answers the last question: `response` 0 for a file chosen, with `uris` and the type
    // chosen by its name (none when empty), 1 for the user's cancel.
    void answer(uint response, const QStringList& uris = {}, const QString& typeName = {});

public slots:
    QDBusObjectPath SaveFile(const QString& window, const QString& title,
                             const QVariantMap& options, const QDBusMessage& message);

private:
    QString name_;
    QDBusConnection bus_;
    bool ready_ = false;
    QList<Question> questions_;
};
