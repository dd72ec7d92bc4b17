// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

namespace stations {

// The words of the user's own files (the station list, the settings), translated under the
// context "stations".
class Words {
    Q_DECLARE_TR_FUNCTIONS(stations)
};

} // namespace stations
