#include "Translations.h"

#include "Text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

const QTranslator* portWords = nullptr;

std::string translatePortWords(const char* context, const char* source) {
    const QString text = portWords->translate(context, source);
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

} // namespace

Translations::Translations() {
    const QLocale locale = QLocale::system();
    if (own_.load(locale, QStringLiteral("dorvikel"), QStringLiteral("_"),
                  QStringLiteral(":/i18n"))) {
        portWords = &own_;
        usePortWords_.emplace(translatePortWords);
    }
}

Translations::~Translations() {
    usePortWords_.reset();
    if (portWords == &own_)
        portWords = nullptr;
}

void Translations::install() {
    // Missing when the system has no Qt translations installed: Qt's words stay English.
    if (qt_.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    if (!own_.isEmpty())
        QCoreApplication::installTranslator(&own_);
}

QString Translations::text(const char* context, const char* source) const {
    const QString translated = own_.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}
