// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The live recording's writer never waits on its reader: a reader that has gone ends the
// recording with its reason said (and no SIGPIPE ends the program), one that takes nothing
// holds the close a second at most; the descriptor's own flags are put back afterwards.
#include "RecordToStream.h"

#include <QString>
#include <array>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

struct ReaderCase {
    const char* name;
    bool readerGone;
    const char* said;
};

class StreamReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(StreamReader, EndsTheRecordingAndSaysSoWithoutWaitingOnIt) {
    std::array<int, 2> pipe{};
    ASSERT_EQ(pipe2(pipe.data(), O_CLOEXEC), 0);
    // The smallest pipe the kernel gives: a page, filled by the first few hundred changes.
    fcntl(pipe[1], F_SETPIPE_SZ, 4096);
    if (GetParam().readerGone)
        close(pipe[0]);
    QString said;
    {
        trace::SampleStream monitor;
        RecordToStream stream(
            monitor, nullptr, trace::GapLevels::Unknown, [&](const QString& text) { said += text; },
            pipe[1]);
        EXPECT_NE(fcntl(pipe[1], F_GETFL) & O_NONBLOCK, 0);
        // Every line toggling each millisecond for ten seconds: far more than the pipe holds.
        for (int ms = 0; ms < 10000; ++ms)
            monitor.publish({888, static_cast<std::uint8_t>(ms), ms * 1ms});
        stream.finish();
    }
    EXPECT_TRUE(said.contains(QString::fromLatin1(GetParam().said))) << said.toStdString();
    EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
    EXPECT_EQ(fcntl(pipe[1], F_GETFL) & O_NONBLOCK, 0);
    close(pipe[1]);
    if (!GetParam().readerGone) {
        std::array<char, 8> start{};
        ASSERT_EQ(read(pipe[0], start.data(), start.size()), 8);
        EXPECT_EQ(std::string(start.data(), start.size()), "$comment");
        close(pipe[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Trace, StreamReader,
                         ::testing::Values(ReaderCase{"Gone", true, "standard output was closed"},
                                           ReaderCase{"TakingNothing", false,
                                                      "did not take the end of the recording"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
