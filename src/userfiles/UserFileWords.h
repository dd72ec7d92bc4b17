// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

namespace userfiles {

// The words of the user's own files (the station list, the settings), translated under the
// context "userfiles".
class Words {
    Q_DECLARE_TR_FUNCTIONS(userfiles)
};

} // namespace userfiles
