// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleStream.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace trace {

// Hands each published sample to a list of callbacks. The stream shares ownership of the list,
// while a Subscription has a weak pointer to it and an id, so it can end after the stream has
// gone. Ending one empties its callback, which publish then skips; the next listen erases the
// emptied entries.
struct Subscription::Listeners {
    struct Entry {
        std::uint64_t id;
        SampleStream::Listener listener;
    };
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
};

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Ends the place held until now; otherwise its callback would stay in the list with no
        // owner to end it.
        cancel();
        listeners_ = std::move(other.listeners_);
        // Ids start at 1, so 0 matches no entry.
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Subscription::~Subscription() {
    cancel();
}

void Subscription::cancel() {
    // Null when the list is gone, and for a default, moved-from or already cancelled subscription.
    const auto listeners = listeners_.lock();
    if (!listeners)
        return;
    auto& entries = listeners->entries;
    // Cleared, not erased: a listener may end its own subscription while a sample is handed out.
    for (auto& entry : entries)
        if (entry.id == id_)
            entry.listener = nullptr;
    listeners_.reset();
}

SampleStream::SampleStream() : listeners_(std::make_shared<Subscription::Listeners>()) {}

Subscription SampleStream::listen(Listener listener) {
    auto& entries = listeners_->entries;
    std::erase_if(entries, [](const auto& entry) { return !entry.listener; });
    const std::uint64_t id = listeners_->nextId++;
    entries.push_back({id, std::move(listener)});
    return Subscription(listeners_, id);
}

void SampleStream::publish(const MonitorSample& sample) const {
    // Kept alive and indexed, not iterated: a listener may add or end subscriptions meanwhile.
    const auto listeners = listeners_;
    std::exception_ptr firstError;
    const std::size_t count = listeners->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy: the callback may empty its own entry or make the vector grow while it runs,
        // which would destroy the function being called.
        const SampleStream::Listener listener = listeners->entries[i].listener;
        if (!listener)
            continue;
        try {
            listener(sample);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace trace
