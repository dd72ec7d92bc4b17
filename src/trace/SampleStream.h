// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MonitorSample.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace trace {

class SampleStream;

// A listener's place in a stream, kept as long as the listener wants samples; it may outlive the
// stream.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

private:
    friend class SampleStream;
    struct Listeners;
    Subscription(std::weak_ptr<Listeners> listeners, std::uint64_t id)
        : listeners_(std::move(listeners)), id_(id) {}
    void cancel();

    std::weak_ptr<Listeners> listeners_;
    std::uint64_t id_ = 0;
};

// The monitor's reads handed to every listener in the order they began to listen. A listener
// that fails does not keep the sample from the others: the first error goes on once all have
// had it.
class SampleStream {
public:
    using Listener = std::function<void(const MonitorSample&)>;

    SampleStream();
    Subscription listen(Listener listener);
    void publish(const MonitorSample& sample) const;

private:
    std::shared_ptr<Subscription::Listeners> listeners_;
};

} // namespace trace
