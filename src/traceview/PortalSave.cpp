// SPDX-FileCopyrightText: 2027 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortalSave.h"

#include "ErrorReport.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <utility>

namespace {

// The portal's filter: a name and its patterns, each as (0, glob).
struct PortalRule {
    uint kind = 0;
    QString pattern;
};
struct PortalFilter {
    QString name;
    QList<PortalRule> rules;
};

// The order of the fields is part of the protocol: a number, then a string, within one structure.
// Reading has to follow the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalRule& rule) {
    argument.beginStructure();
    argument << rule.kind << rule.pattern;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalRule& rule) {
    argument.beginStructure();
    argument >> rule.kind >> rule.pattern;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilter& filter) {
    argument.beginStructure();
    argument << filter.name << filter.rules;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilter& filter) {
    argument.beginStructure();
    argument >> filter.name >> filter.rules;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(PortalRule)
Q_DECLARE_METATYPE(PortalFilter)

namespace traceview {
namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString ObjectPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
// A portal that does not even take the question within this is taken for none.
constexpr int ReplyWithinMs = 5000;

// QtDBus can put these structures and lists into the options map only once their types are
// registered. This runs before each question that is sent; registering a type again changes
// nothing.
void registerTypes() {
    qDBusRegisterMetaType<PortalRule>();
    qDBusRegisterMetaType<QList<PortalRule>>();
    qDBusRegisterMetaType<PortalFilter>();
    qDBusRegisterMetaType<QList<PortalFilter>>();
}

// Where the portal will answer: the path is made of our name on the bus and the token.
QString requestPath(const QDBusConnection& bus, const QString& token) {
    // The bus name's leading colon is cut off and its dots become underscores, since an object
    // path allows neither: ":1.42" with the token "dorvikel1" gives
    // "/org/freedesktop/portal/desktop/request/1_42/dorvikel1".
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    return ObjectPath + QStringLiteral("/request/") + sender + u'/' + token;
}

// The desktop's name for the asking window, so that the portal's dialog stays over it; X11
// alone names it without more.
QString windowName(QWidget* parent) {
    if (!parent || QGuiApplication::platformName() != QStringLiteral("xcb"))
        return QString();
    // The portal wants the top-level window's id in hexadecimal, so a widget within a window
    // 0x2a00007 gives "x11:2a00007".
    return QStringLiteral("x11:") + QString::number(parent->window()->winId(), 16);
}

PortalFilter filterOf(const PortalSave::Type& type) {
    return {type.name, {{0, type.pattern}}};
}

template <class T> T fromVariant(const QVariant& value) {
    // A structure within a received map arrives still packed as a QDBusArgument and has to be
    // unpacked here, while a simple value may already have its own type.
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<T>(value.value<QDBusArgument>());
    return value.value<T>();
}

QString unusable(const QString& uri) {
    return PortalSave::tr("The desktop's file chooser answered \"%1\", which is not a file on "
                          "this computer: nothing was saved. Choose a file in a local folder "
                          "and save again.")
        .arg(uri);
}

} // namespace

QString LocalPathOfPortalAnswer(const QString& uri) {
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QStringLiteral("file") || !url.host().isEmpty() ||
        url.hasQuery() || url.hasFragment())
        return QString();
    QString path = url.toLocalFile();
    const QFileInfo file(path);
    // The file name is empty when the path ends in a slash, as in "/tmp/". A null character is
    // refused because calls taking C strings would end the path there.
    if (!file.isAbsolute() || file.fileName().isEmpty() || path.contains(QChar(0)))
        return QString();
    return path;
}

PortalSave::PortalSave(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus_(bus) {}

bool PortalSave::ask(QWidget* parent, const Question& question, Answer chosen,
                     std::function<void()> unanswered) {
    if (absent_ || !bus_.isConnected())
        return false;
    // A request path still listened on is the sign that a question is out. The new callbacks are
    // dropped without being run, and the result is still true, because false would tell the caller
    // that there is no portal.
    if (!request_.isEmpty())
        return true;
    registerTypes();
    // The count gives each question of this object a path of its own, so an answer to one is not
    // taken for another's.
    const QString token = QStringLiteral("dorvikel%1").arg(++asked_);
    // Listening before asking: the answer may come before the reply that names its path.
    listen(requestPath(bus_, token));
    chosen_ = std::move(chosen);
    types_ = question.types;
    QList<PortalFilter> filters;
    for (const Type& type : question.types)
        filters.append(filterOf(type));
    // The portal takes the folder as bytes ended by a null, not as a string, since file names need
    // not be valid text.
    QByteArray folder = QFile::encodeName(question.folder);
    folder.append('\0');
    QVariantMap options{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("modal"), true},
                        {QStringLiteral("current_name"), question.name},
                        {QStringLiteral("current_folder"), folder},
                        {QStringLiteral("filters"), QVariant::fromValue(filters)}};
    // The filter preselected has to be one of those offered, and an empty list has no first one to
    // take.
    if (!filters.isEmpty())
        options.insert(QStringLiteral("current_filter"), QVariant::fromValue(filters.first()));
    QDBusMessage call = QDBusMessage::createMethodCall(
        Service, ObjectPath, QStringLiteral("org.freedesktop.portal.FileChooser"),
        QStringLiteral("SaveFile"));
    call << windowName(parent) << question.title << options;
    // The time limit covers only the reply that names the request, not the user's choosing, which
    // comes later as a signal. The watcher is a child of this object, so it goes with it.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, ReplyWithinMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, unanswered = std::move(unanswered)] {
                watcher->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
                // A time-out comes here too. Listening ends and the stored callback is cleared
                // before `unanswered` runs, so a question asked from within it already finds the
                // portal marked absent and returns false.
                if (reply.isError()) {
                    stopListening();
                    absent_ = true;
                    chosen_ = nullptr;
                    unanswered();
                    return;
                }
                // An older portal answers on a path of its own choosing.
                if (!request_.isEmpty() && reply.value().path() != request_) {
                    stopListening();
                    listen(reply.value().path());
                }
            });
    return true;
}

// request_ does two jobs: it is the path to disconnect from later and the mark that a question is
// out. The slot's signature has to match the parameters of answered().
void PortalSave::listen(const QString& request) {
    request_ = request;
    bus_.connect(Service, request_, RequestInterface, QStringLiteral("Response"), this,
                 SLOT(answered(uint, QVariantMap)));
}

void PortalSave::stopListening() {
    bus_.disconnect(Service, request_, RequestInterface, QStringLiteral("Response"), this,
                    SLOT(answered(uint, QVariantMap)));
    // Cleared last, because the disconnect has to name the same path as the connect did.
    request_.clear();
}

void PortalSave::answered(uint response, const QVariantMap& results) {
    stopListening();
    // The request and the callback are both reset before the callback runs, so that it can ask a
    // new question from within.
    const Answer chosen = std::exchange(chosen_, nullptr);
    if (!chosen)
        return;
    const auto uris = fromVariant<QStringList>(results.value(QStringLiteral("uris")));
    // 0 is a file chosen; 1 the user's cancel, 2 the portal's.
    if (response != 0 || uris.isEmpty()) {
        chosen(QString(), -1);
        return;
    }
    // One file was asked for, so an answer naming several is refused in the same way as one that
    // is not local, and the message shows them all.
    const QString path = uris.size() == 1 ? LocalPathOfPortalAnswer(uris.first()) : QString();
    if (path.isEmpty()) {
        tk::ErrorReport::show(unusable(uris.join(QStringLiteral(", "))));
        chosen(QString(), -1);
        return;
    }
    int type = -1;
    if (results.contains(QStringLiteral("current_filter"))) {
        const auto filter =
            fromVariant<PortalFilter>(results.value(QStringLiteral("current_filter")));
        // The portal returns the filter itself, not its index, so it is looked up by name among
        // the types kept from the question. Without a match the index stays -1; if two types share
        // a name, the later one is taken.
        for (int i = 0; i < types_.size(); ++i)
            if (filter.name == types_[i].name)
                type = i;
    }
    chosen(path, type);
}

} // namespace traceview
