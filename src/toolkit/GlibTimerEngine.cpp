// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlibTimerEngine.h"

#include "MonotonicClock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <glib.h>
#include <poll.h>
#include <sys/prctl.h>
#include <utility>

namespace tk {
namespace {

// glib's poll descriptors are handed to the system's poll as they are.
static_assert(sizeof(GPollFD) == sizeof(pollfd) && offsetof(GPollFD, fd) == offsetof(pollfd, fd) &&
              offsetof(GPollFD, events) == offsetof(pollfd, events) &&
              offsetof(GPollFD, revents) == offsetof(pollfd, revents));

// The earliest deadline the engines' sources found while glib prepared this wait. glib waits
// only in milliseconds; its wait is cut to the nanosecond here.
std::optional<Nanos>& earliestWake() {
    static std::optional<Nanos> wake;
    return wake;
}

gint waitUntilTheEarliestDeadline(GPollFD* fds, guint count, gint timeoutMs) {
    const std::optional<timespec> wait =
        WaitBefore(timeoutMs, std::exchange(earliestWake(), std::nullopt), MonotonicNow());
    return ppoll(reinterpret_cast<pollfd*>(fds), count, wait ? &*wait : nullptr, nullptr);
}

QEvent::Type DueEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// The wait is glib's for the whole process: set while any engine runs, and the one found
// before given back after the last, unless someone has set another meanwhile. The thread's
// timer slack, which the kernel adds to every wait and a timerfd never had, is taken to the
// least meanwhile, so that a tick keeps the timeliness it had on a timerfd.
struct SharedWait {
    int enginesRunning = 0;
    GPollFunc found = nullptr;
    int slackFound = 0;
};

SharedWait& sharedWait() {
    static SharedWait wait;
    return wait;
}

} // namespace

std::optional<timespec> WaitBefore(int glibTimeoutMs, std::optional<Nanos> wake, Nanos now) {
    std::optional<Nanos> wait;
    if (glibTimeoutMs >= 0)
        wait = std::chrono::milliseconds(glibTimeoutMs);
    if (wake)
        wait = std::clamp(*wake - now, Nanos::zero(), wait.value_or(Nanos::max()));
    if (!wait)
        return std::nullopt;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*wait);
    return timespec{static_cast<time_t>(seconds.count()),
                    static_cast<long>((*wait - seconds).count())};
}

struct GlibTimerEngine::Source {
    GSource base;
    GlibTimerEngine* engine;

    static gboolean prepare(GSource* base, gint* timeoutMs) {
        const GlibTimerEngine& engine = *reinterpret_cast<Source*>(base)->engine;
        *timeoutMs = -1;
        if (!engine.deadline_)
            return FALSE;
        const Nanos left = *engine.deadline_ - engine.now();
        if (left <= Nanos::zero()) {
            *timeoutMs = 0;
            return TRUE;
        }
        // Rounded up, so that glib's own wait never ends before the deadline.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        *timeoutMs = static_cast<gint>(std::min<std::int64_t>(ms, INT_MAX));
        std::optional<Nanos>& wake = earliestWake();
        wake = std::min(wake.value_or(Nanos::max()), *engine.deadline_);
        return FALSE;
    }

    static gboolean check(GSource* base) {
        const GlibTimerEngine& engine = *reinterpret_cast<Source*>(base)->engine;
        return engine.deadline_ && *engine.deadline_ <= engine.now();
    }

    // Through Qt's event delivery, as any Qt timer's tick: what a handler deletes later then
    // goes in the loop that runs, a dialog's included, not only once that loop has ended.
    static gboolean dispatch(GSource* base, GSourceFunc, gpointer) {
        QEvent due(DueEvent());
        QCoreApplication::sendEvent(reinterpret_cast<Source*>(base)->engine, &due);
        return G_SOURCE_CONTINUE;
    }

    static GSourceFuncs functions;
};

GSourceFuncs GlibTimerEngine::Source::functions = {
    &Source::prepare, &Source::check, &Source::dispatch, nullptr, nullptr, nullptr};

bool GlibTimerEngine::CanRunHere() {
    // Qt runs glib's default context on the application's thread only.
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && dispatcher->inherits("QEventDispatcherGlib") &&
           QCoreApplication::instance() &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

GlibTimerEngine::GlibTimerEngine(QObject* parent)
    : QObject(parent),
      source_(reinterpret_cast<Source*>(g_source_new(&Source::functions, sizeof(Source)))) {
    source_->engine = this;
    // Timers tick on beneath a modal box opened by one of their own handlers.
    g_source_set_can_recurse(&source_->base, TRUE);
    g_source_attach(&source_->base, g_main_context_default());
    SharedWait& wait = sharedWait();
    if (wait.enginesRunning++ == 0) {
        wait.found = g_main_context_get_poll_func(g_main_context_default());
        g_main_context_set_poll_func(g_main_context_default(), &waitUntilTheEarliestDeadline);
        wait.slackFound = ::prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
        ::prctl(PR_SET_TIMERSLACK, 1, 0, 0, 0);
    }
}

GlibTimerEngine::~GlibTimerEngine() {
    g_source_destroy(&source_->base);
    g_source_unref(&source_->base);
    SharedWait& wait = sharedWait();
    if (--wait.enginesRunning > 0)
        return;
    if (g_main_context_get_poll_func(g_main_context_default()) == &waitUntilTheEarliestDeadline)
        g_main_context_set_poll_func(g_main_context_default(), wait.found);
    if (wait.slackFound > 0)
        ::prctl(PR_SET_TIMERSLACK, wait.slackFound, 0, 0, 0);
}

Nanos GlibTimerEngine::now() const {
    return MonotonicNow();
}

bool GlibTimerEngine::event(QEvent* event) {
    if (event->type() != DueEvent())
        return QObject::event(event);
    dispatchDue();
    return true;
}

void GlibTimerEngine::wakeAt(std::optional<Nanos> deadline, Nanos) {
    deadline_ = deadline;
}

} // namespace tk
