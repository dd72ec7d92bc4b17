// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortBackend.h"
#include "SimulatedReceiver.h"

#include <functional>
#include <memory>

namespace io {

// Passes the traffic to the way chosen at start-up until that way is lost (an adapter
// unplugged); from then on to the simulated receiver, telling the listener once why. The
// operation that met the loss is carried out on the simulated receiver, so nothing fails twice.
class FallbackPort : public PortBackend {
public:
    using Listener = std::function<void(const std::string& reason)>;

    explicit FallbackPort(std::unique_ptr<PortBackend> primary);

    void onFallback(Listener listener) { listener_ = std::move(listener); }
    bool fellBack() const { return active_ == &simulated_; }

    std::uint8_t read(std::uint16_t port) override;
    void write(std::uint16_t port, std::uint8_t value) override;
    std::optional<ReceiverAsLeft> asLeft() override { return active_->asLeft(); }
    void keepTuning(bool inverted) override { active_->keepTuning(inverted); }

private:
    void fallBack(const DeviceLost& loss);

    std::unique_ptr<PortBackend> primary_;
    SimulatedReceiver simulated_;
    PortBackend* active_;
    Listener listener_;
};

} // namespace io
