// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CrashNamesTest.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::array Crashes{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
// The handler may only write what is already in memory: the running test's line is made
// when it starts.
std::array<char, 1024> line{};
std::size_t lineLength = 0;
std::array<struct sigaction, Crashes.size()> before{};

class Namer : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& test) override {
        std::string text =
            std::string("\n*** crashed in ") + test.test_suite_name() + '.' + test.name() + '\n';
        lineLength = std::min(text.size(), line.size());
        std::memcpy(line.data(), text.data(), lineLength);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { lineLength = 0; }
};

void onCrash(int signal, siginfo_t* info, void*) {
    if (lineLength > 0 && ::write(STDERR_FILENO, line.data(), lineLength) < 0)
        lineLength = 0; // nothing more can be said
    const auto at = std::find(Crashes.begin(), Crashes.end(), signal) - Crashes.begin();
    ::sigaction(signal, &before[static_cast<std::size_t>(at)], nullptr);
    // A fault raised by the processor comes again when the handler returns, now to the handler
    // that was there before; a signal sent by a call (abort, kill) is sent again.
    if (info->si_code <= 0)
        ::raise(signal);
}

} // namespace

void NameTheTestOnACrash() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Namer);
    struct sigaction action = {};
    action.sa_sigaction = onCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < Crashes.size(); ++i)
        ::sigaction(Crashes[i], &action, &before[i]);
}
