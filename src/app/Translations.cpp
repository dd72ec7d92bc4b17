// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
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

// The port layer's words from the program's own translation for the user's locale, if it has
// one; otherwise whatever the port layer used already.
io::Translation portWordsFrom(QTranslator& own) {
    if (!own.load(QLocale::system(), QStringLiteral("dorvikel"), QStringLiteral("_"),
                  QStringLiteral(":/i18n")))
        return io::TranslationSetting();
    portWords = &own;
    return translatePortWords;
}

} // namespace

Translations::Translations() : usePortWords_(portWordsFrom(own_)) {}

Translations::~Translations() {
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
