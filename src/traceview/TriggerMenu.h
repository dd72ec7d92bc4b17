// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TraceTrigger.h"

#include <functional>

class QMenu;
class QString;
class QWidget;

namespace traceview {

// A lane's trigger menu, titled with the lane's name: no trigger, or a rising, a falling or
// either edge, the lane's present choice checked, each with a letter to pick it by. The menu
// deletes itself once closed; `chosen` hears the pick.
QMenu* NewTriggerMenu(const QString& laneName, TriggerEdge current,
                      const std::function<void(TriggerEdge)>& chosen, QWidget* parent);

} // namespace traceview
