// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Commands.h"

#include <QCommandLineParser>
#include <QString>
#include <optional>

namespace remote {

// The options that tell the panel what to do: one for each row of the command table.
class CommandOptions {
public:
    void addTo(QCommandLineParser& parser) const;
    // The commands given, or the mistake to report (without the program's name).
    std::optional<QString> read(const QCommandLineParser& parser, Commands& commands) const;

    // The commands for the usage line: "[--tune code | --station name] [--power on|off] ...".
    static QString usage();

    // Examples for the end of --help.
    static QString examples();
};

} // namespace remote
