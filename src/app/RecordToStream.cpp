// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordToStream.h"

#include "QuietWrite.h"

#include <QCoreApplication>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

// About thirty times a second, as the trace window draws: live to the eye, few system calls.
constexpr auto Pace = 33ms;
// A reader that has let this much wait has stopped taking: minutes of the busiest port.
constexpr std::size_t MostWaiting = std::size_t{8} << 20;
// Bounds the whole of finish(), not each wait within it.
constexpr auto LastWait = 1s;

// The recording's words, translated under the context "RecordToStream".
class Words {
    Q_DECLARE_TR_FUNCTIONS(RecordToStream)
};

} // namespace

// Samples are turned into text by vcd_ as they arrive; the timer then has handOn() move that text
// into waiting_ and write() pass it to the descriptor. Nothing is written from the listeners
// themselves.
RecordToStream::RecordToStream(trace::SampleStream& monitor, trace::SampleStream* sent,
                               trace::GapLevels gaps, Say say, int fd)
    : fd_(fd), say_(std::move(say)), vcd_(gaps),
      listening_(monitor.listen([this](const trace::MonitorSample& sample) { vcd_.add(sample); })) {
    if (sent)
        sentListening_ =
            sent->listen([this](const trace::MonitorSample& byte) { vcd_.addSent(byte); });
    // Only a pipe or a socket is made non-blocking: a terminal's description is the shell's too.
    struct stat about = {};
    if (fstat(fd_, &about) == 0 && (S_ISFIFO(about.st_mode) || S_ISSOCK(about.st_mode))) {
        // If the flags cannot be read this is negative, and then neither the line below nor the
        // destructor sets any.
        savedFlags_ = fcntl(fd_, F_GETFL);
        if (savedFlags_ >= 0)
            fcntl(fd_, F_SETFL, savedFlags_ | O_NONBLOCK);
    }
    pace_.setTimerType(Qt::CoarseTimer);
    QObject::connect(&pace_, &QTimer::timeout, [this] { handOn(); });
    pace_.start(Pace);
    handOn(); // the header at once, so that a reader opens before the first read
}

// O_NONBLOCK belongs to the open file description, which other processes may share, so the flags
// found at the start are put back.
RecordToStream::~RecordToStream() {
    if (savedFlags_ >= 0)
        fcntl(fd_, F_SETFL, savedFlags_);
}

void RecordToStream::handOn() {
    if (ended_)
        return;
    waiting_ += vcd_.take();
    // The limit is checked after a write, so it counts only what the reader left. Where write()
    // fails it has already ended the recording, and the false keeps a second message from being
    // said.
    if (write() && waiting_.size() > MostWaiting)
        end(Words::tr("dorvikel: the program reading standard output took nothing of the recording "
                      "for too long (8 MiB waited), so the recording to it ended; the panel goes "
                      "on. Record again with a reader that keeps up.\n"));
}

void RecordToStream::finish() {
    if (ended_)
        return;
    // From here the loop below does the writing, so the timer must not call handOn() any more.
    pace_.stop();
    waiting_ += vcd_.finish();
    const auto until = std::chrono::steady_clock::now() + LastWait;
    while (write() && !waiting_.empty()) {
        // Rounded up, so that 0.4 ms left waits 1 ms instead of counting as time run out.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd ready{fd_, POLLOUT, 0};
        // Only a poll result of 0 is a timeout. An interrupted poll gives -1 and goes round to
        // write() again, with the same deadline still holding.
        if (left <= 0ms || poll(&ready, 1, static_cast<int>(left.count())) == 0) {
            end(Words::tr("dorvikel: the program reading standard output did not take the end of "
                          "the recording within a second; it ends without it.\n"));
            return;
        }
    }
    ended_ = true;
}

// True means the recording can go on, not that all was written: a full pipe also gives true and
// leaves the rest in waiting_.
bool RecordToStream::write() {
    if (ended_)
        return false;
    std::size_t written = 0;
    while (written < waiting_.size()) {
        const ssize_t count =
            WriteWithoutSigpipe(fd_, waiting_.data() + written, waiting_.size() - written);
        if (count > 0) {
            written += static_cast<std::size_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // A write that returns 0 sets no errno, so EIO stands in for the reason.
        const int error = count < 0 ? errno : EIO;
        if (error == EPIPE)
            end(Words::tr(
                "dorvikel: standard output was closed (the program reading it ended), so "
                "the recording to it ended; the panel goes on. Start the panel again with "
                "--record to record anew.\n"));
        else
            end(Words::tr(
                    "dorvikel: the recording could not be written to standard output (%1), so "
                    "it ended; the panel goes on.\n")
                    .arg(QString::fromLocal8Bit(std::strerror(error))));
        return false;
    }
    // Only what was taken goes: with 100 bytes waiting and 60 accepted before EAGAIN, 40 stay for
    // the next turn.
    waiting_.erase(0, written);
    return true;
}

// Every early end comes through here. Since ended_ is set first, later calls of handOn(), write()
// and finish() do nothing, and the reason is said once.
void RecordToStream::end(const QString& why) {
    ended_ = true;
    pace_.stop();
    listening_ = {};
    waiting_.clear();
    say_(why);
}
