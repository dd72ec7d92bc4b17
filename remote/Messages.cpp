/*
 * Builds the translated messages about a panel that is already running, each ending in a line
 * break so that it can be written out as it stands.
 */
#include "Messages.h"

#include <QCoreApplication>

namespace remote {

namespace {

// Exists for its tr, which looks texts up under the context "remote"; another context name would
// lose their translations.
class Words {
    Q_DECLARE_TR_FUNCTIONS(remote)
};

} // namespace

QString Messages::raised() {
    return Words::tr("dorvikel: a panel is already running in this session; it is brought to "
                     "the front.\n");
}

QString Messages::portOptionWhileRunning() {
    return Words::tr("dorvikel: a panel is already running in this session; --device and "
                     "--simulate choose the port of a new panel only: close the running one "
                     "first, or leave the option out.\n");
}

QString Messages::noSuchStation(const QString& station, const QStringList& names) {
    // The count fills %3 as the highest place: a list of four names offers 1 to 4.
    return Words::tr("dorvikel: there is no station '%1'; the list: %2 (or a place in it, 1 to "
                     "%3).\n")
        .arg(station, names.join(QStringLiteral(", ")))
        .arg(names.size());
}

QString Messages::noAnswer(const QString& reason) {
    return Words::tr("dorvikel: the running panel did not answer (%1).\n").arg(reason);
}

} // namespace remote
