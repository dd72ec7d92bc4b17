/*
 * Wakes the event loop at a chosen time through a timerfd. wakeAt arms the descriptor, the
 * notifier calls onReadable when it expires, and that calls dispatchDue. Deadlines are absolute
 * times on the monotonic clock that now reads.
 */
#include "SystemTimerEngine.h"

#include "Error.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace tk {
namespace {

timespec toTimespec(Nanos t) {
    constexpr std::int64_t perSecond = 1'000'000'000;
    // A zero it_value would disarm the timer instead of firing at once.
    const std::int64_t ns = std::max<std::int64_t>(t.count(), 1);
    // For example, 1,500,000,000 ns becomes 1 s and 500,000,000 ns.
    return {static_cast<time_t>(ns / perSecond), static_cast<long>(ns % perSecond)};
}

} // namespace

SystemTimerEngine::SystemTimerEngine(QObject* parent)
    : QObject(parent), fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (fd_ < 0)
        throw Error(tr("The panel's timer could not be created (%1). Close some programs, or "
                       "raise the limit of open files (ulimit -n), and start it again.")
                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SystemTimerEngine::onReadable);
}

SystemTimerEngine::~SystemTimerEngine() {
    // Deleted before the descriptor is closed; left to QObject's destructor, it would still be
    // watching a closed number.
    delete notifier_;
    ::close(fd_);
}

Nanos SystemTimerEngine::now() const {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::chrono::seconds(ts.tv_sec) + Nanos(ts.tv_nsec);
}

void SystemTimerEngine::wakeAt(std::optional<Nanos> deadline) {
    // All zero, which disarms the timer when there is no deadline. The interval stays zero, so
    // each arming fires once.
    itimerspec spec{};
    if (deadline)
        spec.it_value = toTimespec(*deadline);
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &spec, nullptr);
}

void SystemTimerEngine::onReadable() {
    std::uint64_t expirations = 0;
    // Reading makes the descriptor unreadable again; otherwise the notifier would keep firing.
    // EAGAIN means the timer was set anew after it expired, so nothing is due.
    if (::read(fd_, &expirations, sizeof expirations) < 0 && errno == EAGAIN)
        return;
    dispatchDue();
}

} // namespace tk
