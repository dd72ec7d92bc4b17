// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PowerAndMute.h"

#include "BusNames.h"
#include "Messages.h"

namespace remote {

PowerAndMute::PowerAndMute(const BusObject& object, const Player& player)
    : object_(object), player_(player) {}

void PowerAndMute::setPower(bool on) {
    muteLast_ = false;
    ask(power_, on);
}

void PowerAndMute::setMute(bool on) {
    muteLast_ = true;
    ask(mute_, on);
}

void PowerAndMute::ask(std::optional<bool>& wanted, bool on) {
    wanted = on;
    if (lookQueued_) {
        if (object_.calledFromDBus()) {
            object_.setDelayedReply(true);
            if (object_.message().isReplyRequired())
                waiting_.emplace_back(object_.connection(), object_.message());
        }
        return;
    }
    // Carried out now: the call's reply, or its failure, goes out as any call's does.
    object_.carryOut([this] { clickHeld(); });
    lookBackLater();
}

// A queued call goes behind the events already posted to the window's thread, the bus's
// deliveries among them: what the look finds held had reached the window before it.
void PowerAndMute::lookBackLater() {
    lookQueued_ = true;
    QMetaObject::invokeMethod(this, &PowerAndMute::carryOutHeld, Qt::QueuedConnection);
}

// In the order they were last asked for: MUTE is arithmetic on the byte Power writes, so the
// order changes what reaches the port.
void PowerAndMute::clickHeld() {
    const std::optional<bool> power = std::exchange(power_, std::nullopt);
    const std::optional<bool> mute = std::exchange(mute_, std::nullopt);
    if (mute && !muteLast_)
        player_.setMute(*mute);
    if (power)
        player_.setPower(*power);
    if (mute && muteLast_)
        player_.setMute(*mute);
}

void PowerAndMute::carryOutHeld() {
    lookQueued_ = false;
    if (!power_ && !mute_)
        return; // the burst is over: the next call is carried out at once
    const std::optional<QString> failure = object_.attempt([this] { clickHeld(); });
    for (auto& [connection, call] : std::exchange(waiting_, {}))
        connection.send(failure
                            ? call.createErrorReply(CallFailedError,
                                                    Messages::callFailed(call.member(), *failure))
                            : call.createReply());
    lookBackLater();
}

} // namespace remote
