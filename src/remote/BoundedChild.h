// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace remote {

// How a child run by RunBoundedChild ended.
struct ChildEnd {
    enum class Way { Exited, Crashed, Overdue };
    Way way = Way::Crashed;
    int status = 0;        // the exit status, when it exited
    bool reported = false; // it called its report before it ended or was ended
};

// Runs `work` in a child process and ends with its exit status. The child may call the report
// it is given once, to say it got past its first step: it has `untilReportMs` for that and
// `afterReportMs` from then on. A child past its time is killed, and so is one whose parent
// dies first: it is never left behind. Call it while the process has one thread.
ChildEnd RunBoundedChild(const std::function<int(const std::function<void()>& report)>& work,
                         int untilReportMs, int afterReportMs);

} // namespace remote
