// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ErrorReport.h"
#include "FallbackPort.h"
#include "ManualTimerEngine.h"
#include "PanelActions.h"
#include "PanelObservation.h"
#include "PortBackend.h"
#include "Recording.h"
#include "SampleStream.h"
#include "TimeOfDay.h"
#include "io.h"

#include <QObject>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

class QWidget;
class TForm1;
namespace tk {
class SpeedButton;
class TrackBar;
} // namespace tk
namespace remote {
class BusObject;
class Controls;
class MprisPlayerAdaptor;
class PanelAdaptor;
class Player;
} // namespace remote

// The real window on a manual clock and a recording port, driven by a user's actions as real
// events: key presses, mouse clicks, drags and the wheel to the controls, values set through
// the accessibility interface. It starts as the model does, in the run's locale, with the time
// of day moving with the manual clock from 09:05:07.
class PanelDriver : public QObject {
public:
    explicit PanelDriver(RunLocale locale);
    ~PanelDriver() override;
    PanelDriver(const PanelDriver&) = delete;
    PanelDriver& operator=(const PanelDriver&) = delete;

    // What stands in for the program's surroundings while a driver plays: its port, its clock
    // of the day, its record of error reports (shown in their modal box too, once asked for),
    // its locale, no double clicks. One driver plays at a time; the surroundings before are put
    // back at the end.
    class Playing {
    public:
        explicit Playing(PanelDriver& driver);
        ~Playing();
        Playing(const Playing&) = delete;
        Playing& operator=(const Playing&) = delete;

    private:
        io::ScopedPortBackend port_;
        tk::ScopedErrorPresenter errors_;
        tk::ScopedWallClock clock_;
        QtMessageHandler passOn_;
        int doubleClickMs_;
    };

    // Puts the window back as it was first shown, for another run, far cheaper than building
    // a new one: every control, handler state and timer, the receiver, the clock of the day.
    // False when that cannot be done (the window closed), and a new window is needed.
    bool reset();

    // Works out what the user's gesture means in the controls' own units (a drag's pixels as
    // the positions the thumb takes), so that the model can be given the same step.
    PanelAction resolve(PanelAction action) const;
    void apply(const PanelAction& action);
    // The user's station list in a file of theirs, read as at a start; none: no such file, the
    // built-in list.
    void useStations(const std::vector<RunStation>& stations);
    // The carrier pin the user's settings name, as at a start.
    void useCarrier(const std::optional<RunCarrier>& carrier);
    // What can be seen after the last step; the trace is that step's own.
    const PanelObservation& observed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The receiver's parallel-port device: the test hardware until its adapter is pulled out,
    // then a device whose every operation fails as a lost one does.
    class Device : public io::PortBackend {
    public:
        std::uint8_t read(std::uint16_t port) override;
        void write(std::uint16_t port, std::uint8_t value) override;
        void unplug() { unplugged_ = true; }
        void reset();

    private:
        void failIfUnplugged() const;
        TestReceiver receiver_;
        bool unplugged_ = false;
    };

    // The program's port as it runs on the device: falling back to the simulated receiver when
    // the device is lost, every operation recorded, whichever way served it.
    class Port : public io::PortBackend {
    public:
        explicit Port(Trace& trace);
        std::uint8_t read(std::uint16_t port) override;
        void write(std::uint16_t port, std::uint8_t value) override;
        Device& device() { return *device_; }
        io::FallbackPort& way() { return way_; }

    private:
        Port(std::unique_ptr<Device> device, Trace& trace);
        Device* device_;
        io::FallbackPort way_;
        Trace& trace_;
    };

    struct Start {
        QString port;
        QString station;
        QString display;
        int sleepDelay;
        int tuning;
        int speed;
    };

    void act(const PanelAction& action);
    void advance(std::int64_t ms);
    void plugIn();
    void takeBackPanel();
    void afterLogEdit();
    void pressInNotice(bool escape);
    QWidget* notice() const;
    void queueBox();
    void underBox();
    void runQueuedBoxes();
    void drag(tk::TrackBar* slider, const std::vector<int>& points);
    void clickStation(int index);
    void useStationMenu(int item, const std::u16string& name, bool enter);
    void sweepThenClose(bool enter);
    void deleteLines(int count);
    void takeCallsFromOutside();
    void callFromOutside(int call, int value);
    bool closed() const;
    void observeRecording();
    tk::SpeedButton* speedButton(int number) const;
    int positionAt(const tk::TrackBar* slider, int x) const;

    RunLocale locale_;
    Trace trace_;
    // Built anew when a window whose device was lost is put back.
    std::unique_ptr<Port> port_ = std::make_unique<Port>(trace_);
    tk::ManualTimerEngine timers_;
    // When this run's clock started, on the engine's, which a reset does not turn back.
    tk::Nanos origin_{0};
    std::vector<std::u16string> errorReports_;
    // Shown in the modal box too, with this long under each box and the key that closes it.
    bool boxesShown_ = false;
    std::int64_t underBoxMs_ = 0;
    bool escapeClosesBox_ = false;
    bool boxQueued_ = false;
    std::vector<std::u16string> boxes_;
    std::unique_ptr<TForm1> form_;
    // The monitor's reads recorded as the trace window and --record record them, from the
    // panel's stream of samples; and how many of its changes, dropped ones too, were observed.
    trace::Recording recording_;
    trace::Subscription recordingReads_;
    std::uint64_t recordedSeen_ = 0;
    trace::Subscription recordingSent_;
    std::uint64_t sentSeen_ = 0;
    // The desktop's media controls and a second start's commands, as the bus delivers them:
    // to the adaptors, which answer for the window (no bus here to carry a reply).
    std::unique_ptr<remote::Controls> controls_;
    std::unique_ptr<remote::Player> player_;
    std::unique_ptr<remote::BusObject> bus_;
    remote::MprisPlayerAdaptor* media_ = nullptr;
    remote::PanelAdaptor* commands_ = nullptr;
    Start start_;
    QTemporaryDir configuration_;
    // The user's list as the stations file holds it, written by the driver; none when unknown:
    // before the first run, and once the list's menu may have written the file itself.
    std::optional<std::vector<RunStation>> stationFile_;
    // The first of the log's lines changed since the last observation: only those from it on
    // are read again.
    std::size_t logFrom_ = 0;
    PanelObservation seen_;
    // The notice's last text and the same as plain text.
    QString noticeHtml_;
    std::u16string noticePlain_;
};
