// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ManualTimerEngine.h"
#include "RecordingPort.h"
#include "TimeOfDay.h"
#include "Unit1.h"
#include "WidgetDriving.h"

#include <memory>

// The main window on a recording port, a manual clock, a fixed time of day (09:05:07) and
// captured error reports. Nothing waits and nothing touches real hardware.
class PanelTest : public ::testing::Test {
protected:
    PanelTest();
    ~PanelTest() override;

    // Shows the window, as the program entry does; this raises OnActivate.
    void show();
    void advance(std::chrono::nanoseconds by) { timers.advance(by); }
    void click(QWidget* button);
    void pickStation(int index);
    // Saves the tuning code as a station of this name through the list's menu, by keys as a
    // user does; the window must be shown.
    void saveAsStationByKeys(const QString& name);
    std::vector<PortOp> writesTo(int port) const;
    // Just the values written to a port, in order.
    std::vector<int> valuesWrittenTo(int port) const;
    // Forgets the traffic so far, so that a test sees only what its own actions cause.
    void forgetTraffic() { port.ops.clear(); }

    tk::ManualTimerEngine timers;
    tk::ScopedTimerEngine useTimers{timers};
    ScopedRecordingPort port;
    CapturedErrors errors;
    tk::ScopedWallClock fixedTime{[] { return QTime(9, 5, 7); }};
    std::unique_ptr<TForm1> form;
};
