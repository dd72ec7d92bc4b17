#pragma once

#include "ErrorReport.h"
#include "ManualTimerEngine.h"
#include "QtPrinters.h"
#include "RecordingPort.h"
#include "TimeOfDay.h"
#include "Unit1.h"

#include <QStringList>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;

// Runs the event loop until the condition holds or the time is up; says whether it held.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// Runs the event loop for a span of time, as the program's own loop would run.
void RunEventLoop(std::chrono::milliseconds span);

// Types text into a widget as key presses, one character at a time; any script.
void TypeText(QWidget* widget, const QString& text);

// What a tooltip shows on the screen: Qt takes one that looks like markup for rich text.
QString ShownByToolTip(const QString& tip);

// Captures what the error report would show, for the life of a scope.
class CapturedErrors {
public:
    QStringList messages;

private:
    tk::ScopedErrorPresenter capture_{[this](const QString& message) { messages << message; }};
};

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
