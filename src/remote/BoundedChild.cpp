// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoundedChild.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace remote {
namespace {

using Clock = std::chrono::steady_clock;

// Reaps the child, so that no zombie stays, and turns its wait status into the answer. A signal
// during the wait only repeats it.
ChildEnd collect(pid_t child, ChildEnd end) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return end;
    // A child that was given up on stays Overdue even if it managed to exit just before the kill
    // reached it.
    if (end.way == ChildEnd::Way::Overdue)
        return end;
    // A child ended by a signal has no exit status; it keeps Crashed, the default of ChildEnd.
    if (WIFEXITED(status)) {
        end.way = ChildEnd::Way::Exited;
        end.status = WEXITSTATUS(status);
    }
    return end;
}

[[noreturn]] void runChild(pid_t parent, int reportFd,
                           const std::function<int(const std::function<void()>&)>& work) {
    // A parent killed while it waits takes the child with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died between fork and prctl, and then no death signal would ever come. A
    // changed parent id shows that.
    if (getppid() != parent)
        _exit(127);
    const int code = work([reportFd] {
        const char mark = 'r';
        while (write(reportFd, &mark, 1) < 0 && errno == EINTR) {
        }
    });
    // _exit skips the flushing that exit does, so buffered output of the work would be lost
    // without this.
    std::fflush(nullptr);
    _exit(code);
}

} // namespace

ChildEnd RunBoundedChild(const std::function<int(const std::function<void()>& report)>& work,
                         int untilReportMs, int afterReportMs) {
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0)
        return {};
    // The child gets a copy of the stdio buffers; text still in them would come out twice, once
    // from each process.
    std::fflush(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        close(pipe[0]);
        close(pipe[1]);
        return {};
    }
    if (child == 0) {
        close(pipe[0]);
        runChild(parent, pipe[1], work);
    }
    // The parent's own copy of the write end has to go, or read would never see the end of the
    // pipe when the child exits.
    close(pipe[1]);
    ChildEnd end;
    auto deadline = Clock::now() + std::chrono::milliseconds(untilReportMs);
    for (;;) {
        // Worked out anew each round, so signals that interrupt poll don't lengthen the wait. Less
        // than a whole millisecond counts as none left.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd watched{pipe[0], POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&watched, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            // Stuck (or the wait itself failed): it is ended, not waited for.
            kill(child, SIGKILL);
            end.way = ChildEnd::Way::Overdue;
            break;
        }
        char mark = 0;
        const ssize_t got = read(pipe[0], &mark, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break; // the child closed its end by ending
        // Only the first mark moves the deadline. With 2000 and 500 ms, a report after 300 ms
        // leaves the child until 800 ms; further marks are read and add no time.
        if (!end.reported) {
            end.reported = true;
            deadline = Clock::now() + std::chrono::milliseconds(afterReportMs);
        }
    }
    close(pipe[0]);
    return collect(child, end);
}

} // namespace remote
