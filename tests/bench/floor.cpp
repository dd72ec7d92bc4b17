// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the monitor's rows are measured against: the least any program can do for the
// monitor's job. A 1 ms periodic timerfd on the monotonic clock, a blocking read of it, and one
// read of the data register a tick through io::InPort onto the simulated receiver, the same way
// the panel's in-process reads take on this machine; no Qt, no event loop, no other work.
// Prints "NAME_per_second" (wake-ups, one read each) and "NAME_cpu_percent" over the span, as
// the live benchmark's rows do.
//   usage: dorvikel_floor NAME SECONDS
#include "SimulatedReceiver.h"
#include "io.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double wallSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Where each read goes, so that it is done as the panel does it and not left out.
volatile std::uint8_t lastRead;

// Waits for the next tick and reads the port once; false when the timer cannot be read.
bool tick(int timer) {
    std::uint64_t expirations = 0;
    while (read(timer, &expirations, sizeof expirations) < 0)
        if (errno != EINTR)
            return false;
    lastRead = io::InPort(io::DataPort);
    return true;
}

// Ticks until the wall clock passes `until`; the number of ticks, or -1 on a failed read.
long ticksUntil(int timer, double until) {
    long ticks = 0;
    while (wallSeconds() < until) {
        if (!tick(timer))
            return -1;
        ++ticks;
    }
    return ticks;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: dorvikel_floor NAME SECONDS\n");
        return 2;
    }
    io::SimulatedReceiver receiver;
    const io::ScopedPortBackend useReceiver(receiver);
    const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    const itimerspec everyMs{{0, 1'000'000}, {0, 1'000'000}};
    if (timer < 0 || timerfd_settime(timer, 0, &everyMs, nullptr) < 0) {
        std::perror("dorvikel_floor: timerfd");
        return 1;
    }
    // The same settling time as the live benchmark gives the panel before it counts.
    if (ticksUntil(timer, wallSeconds() + 0.2) < 0) {
        std::perror("dorvikel_floor: read");
        return 1;
    }
    const double cpuBefore = cpuSeconds();
    const double start = wallSeconds();
    const long ticks = ticksUntil(timer, start + std::atoi(argv[2]));
    if (ticks < 0) {
        std::perror("dorvikel_floor: read");
        return 1;
    }
    const double wall = wallSeconds() - start;
    std::printf("%s_per_second %.1f\n", argv[1], static_cast<double>(ticks) / wall);
    std::printf("%s_cpu_percent %.2f\n", argv[1], 100 * (cpuSeconds() - cpuBefore) / wall);
    return 0;
}
