// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QTranslator>

// The program's own texts and Qt's in the language of the user's locale, English without a
// translation for it. Made before the application exists, it already gives the port layer its
// words; install() hands both translations to the application once there is one.
class Translations {
public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    void install();

    // A text of the program's own in the user's language, before there is an application to
    // ask (mark the source with QT_TRANSLATE_NOOP).
    QString text(const char* context, const char* source) const;

private:
    QTranslator own_;
    QTranslator qt_;
    io::ScopedTranslation usePortWords_;
};
