// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptWrites.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace io {
namespace {

// Holds at most one waiting write per file and runs them one at a time on a background thread.
// handOver() stores a write and starts the thread on first use; run() takes the writes out and
// signals after each, which is what settle() waits for. The mutex guards the queue and both flags
// but is released while a write runs, so handing over does not wait for the disk.
class Writer {
public:
    Writer() = default;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    ~Writer() {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

    void handOver(const std::string& file, std::function<void()> write) {
        {
            const std::lock_guard lock(mutex_);
            pending_[file] = std::move(write);
            if (!thread_.joinable())
                thread_ = std::thread([this] { run(); });
        }
        changed_.notify_all();
    }

    void settle() {
        std::unique_lock lock(mutex_);
        // The queue alone is not enough: run() erases an entry before carrying it out, so writing_
        // covers the one under way.
        changed_.wait(lock, [this] { return pending_.empty() && !writing_; });
    }

private:
    // Until the end, and past it while anything is still handed over.
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return !pending_.empty() || ending_; });
            if (pending_.empty())
                return;
            const std::function<void()> write = std::move(pending_.begin()->second);
            // Erased before the lock is released, so a newer write for the same file gets an entry
            // of its own instead of being erased unseen.
            pending_.erase(pending_.begin());
            writing_ = true;
            lock.unlock();
            write();
            lock.lock();
            writing_ = false;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, std::function<void()>> pending_; // the newest write of each file
    bool writing_ = false;
    bool ending_ = false;
    std::thread thread_;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

} // namespace

void HandOverWrite(const std::string& file, std::function<void()> write) {
    TheWriter().handOver(file, std::move(write));
}

void SettleKeptWrites() {
    TheWriter().settle();
}

} // namespace io
