// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TriggerStatus.h"

#include "LaneColumns.h"
#include "LaneNames.h"

#include <QCoreApplication>
#include <QStringList>

namespace traceview {
namespace {

// Turns the trigger's state into one message for the user. TriggerStatus chooses the wording by
// state; for a waiting or armed trigger it lists the lanes through chosenLanes, which asks the
// trigger for each lane's edge and words it here. A lane's name depends on the port, so the port
// is looked up in the recording first: near its end for a trigger still to fire, at the moment of
// firing for one that has fired.
QString edgeWord(TriggerEdge edge) {
    switch (edge) {
    case TriggerEdge::Rising:
        return QCoreApplication::translate("traceview", "rising");
    case TriggerEdge::Falling:
        return QCoreApplication::translate("traceview", "falling");
    // None falls in with the last wording only to complete the switch: chosenLanes leaves out
    // lanes without a trigger before it asks for a word.
    case TriggerEdge::Either:
    case TriggerEdge::None:
        break;
    }
    return QCoreApplication::translate("traceview", "either edge");
}

// "pin 11 BUSY rising, bit 3 either edge": every lane that waits for an edge.
QString chosenLanes(const TraceTrigger& trigger, int port) {
    QStringList lanes;
    for (int lane = 0; lane < 8; ++lane)
        if (const TriggerEdge edge = trigger.choice(lane); edge != TriggerEdge::None)
            lanes << QCoreApplication::translate("traceview", "%1 %2")
                         .arg(LaneName(port, lane), edgeWord(edge));
    return lanes.join(QCoreApplication::translate("traceview", ", "));
}

} // namespace

QString TriggerStatus(const TraceTrigger& trigger, const trace::Recording& recording) {
    switch (trigger.state()) {
    case TraceTrigger::State::Off:
        break;
    case TraceTrigger::State::Waiting:
        // The port is looked up one millisecond before the recording's end; -1 is passed as the
        // port when none is found there, as in the other states.
        return QCoreApplication::translate(
                   "traceview", "Trigger on %1 waits: End follows the port again and arms it")
            .arg(chosenLanes(trigger, PortAt(recording, recording.endMs() - 1).value_or(-1)));
    case TraceTrigger::State::Armed:
        return QCoreApplication::translate("traceview", "Trigger armed: %1")
            .arg(chosenLanes(trigger, PortAt(recording, recording.endMs() - 1).value_or(-1)));
    case TraceTrigger::State::Triggered: {
        const std::int64_t ms = trigger.firedMs().value_or(0);
        const int lane = trigger.firedLane();
        // The port at the firing time, not the latest one, names the lane, so the message stays
        // true to the event if the port changes afterwards.
        return QCoreApplication::translate(
                   "traceview", "Triggered at %1 ms by %2 %3; End follows the port and arms it "
                                "again")
            .arg(QString::number(ms), LaneName(PortAt(recording, ms).value_or(-1), lane),
                 trigger.firedWay() == EdgeWay::Rising
                     ? QCoreApplication::translate("traceview", "rising")
                     : QCoreApplication::translate("traceview", "falling"));
    }
    }
    // Only Off breaks out of the switch to here; the other states have returned.
    return QCoreApplication::translate(
        "traceview",
        "No trigger: Up and Down select a lane, the Menu key or a right click sets its "
        "trigger");
}

} // namespace traceview
