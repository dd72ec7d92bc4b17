// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

namespace remote {

// The words of the panel seen from outside its window (the command line's commands, the
// running panel's answers, the media controls), translated under the context "remote".
class Words {
    Q_DECLARE_TR_FUNCTIONS(remote)
};

} // namespace remote
