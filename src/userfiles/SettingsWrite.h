// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace userfiles {

// The settings file with one setting's line given this value: the line that sets it now is
// replaced where it stands (its Windows line end kept), or one is added at the end; every
// other line, comment and blank stays byte for byte.
QByteArray WithSetting(const QByteArray& file, const QString& name, const QString& value);

// Replaces the file whole or not at all, making its folder when there is none; gives what went
// wrong, or nothing. A name that is a symbolic link is refused and stays as it is.
std::optional<QString> WriteSettingsFile(const QString& path, const QByteArray& bytes);

} // namespace userfiles
