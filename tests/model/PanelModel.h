// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PanelActions.h"
#include "PanelObservation.h"
#include "RecordingModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The panel written out plainly and apart from its code, from what each control is meant to do: the
// bytes each action sends to which port, the lines it logs, the timers it sets, what each control
// shows and when the program ends. It starts as the window does once shown, with the keyboard focus
// in the log and the time of day at 09:05:07, moving with the clock, on the parallel-port device.
class PanelModel {
public:
    // The station list is the user's when the run gives one, else the built-in one.
    explicit PanelModel(RunLocale locale, const std::vector<RunStation>& stations = {},
                        std::optional<RunCarrier> carrier = std::nullopt);

    void apply(const PanelAction& action);
    // What can be seen after the last step; the trace is that step's own.
    const PanelObservation& observed() const { return seen_; }

private:
    // A timer as the toolkit keeps it: ticks at whole intervals from its last (re)start.
    struct Timer {
        bool enabled;
        std::int64_t interval;
        int order; // timers due together tick in the order the window creates them
        std::int64_t due = 0;
        bool running() const { return enabled && interval > 0; }
        void set(bool on, std::int64_t ms, std::int64_t now);
    };

    // The built-in simulated receiver that takes the port's traffic once its device is lost:
    // it starts as a freshly booted PC's port, whatever the device had been sent.
    struct Simulator {
        const std::vector<RunStation>* stations;
        int data = 0x00;
        int control = 0x0C;
        int read(int port) const;
        void write(int port, int value);
    };

    // Which window has the activation, and with it the keyboard.
    enum class Active { Panel, Notice, None };

    void act(const PanelAction& action);
    void endOfStep();
    void refresh();

    // Controls.
    void setTuning(int position);
    void tuningChanged();
    void scrolled(bool tuning, int position);
    void speedChanged();
    void setDisplay(const std::u16string& text);
    void typeDisplay(const std::u16string& text);
    void setSpinText(const std::u16string& text);
    void typeSpin(const std::u16string& text);
    void stepSpin(int step);
    int spinValue() const;
    std::optional<std::int64_t> spinNumber() const;
    void focus(int control);
    // Gives whether the pick went through: it ends when its station line does not fit.
    bool pickStation(int index);
    void pickStationByHand(int index);
    int neighbour(bool up) const;
    void stationMenu(int item, const std::u16string& name, bool enter);
    void findStations(bool add);
    void sweepTick();
    void addFound();
    bool nameTaken(const std::u16string& name, int except) const;
    void changeStations(const std::vector<RunStation>& stations, int shown);

    // Handlers.
    void click(int button, bool shift = false);
    void remoteCall(int call, int value);
    void monitorTick();
    std::u16string rejection() const;
    void scanTick();
    void sleepTick();
    void fire(Timer& timer);

    // The log.
    std::u16string timeOfDay() const;
    void logChanged(std::size_t linesBefore, std::size_t firstChanged);
    void appendDataLine(const std::u16string& line);
    bool appendLine(const std::u16string& line);
    void deleteLines(int count);
    std::u16string gapLine() const;
    void paste(int characters);

    void advance(std::int64_t ms);
    bool quietMonitorTicks(std::int64_t next, std::int64_t end);
    void busy(std::int64_t ms);
    void close();
    void meetLoss();
    int peek(int port) const;
    void read(int port, int& value);
    void write(int port, int value);
    std::u16string status() const;
    std::u16string sleepTimeLeft() const;

    // Windows other than the panel.
    static bool touchesPanel(PanelAction::Kind kind);
    void closeNotice();
    void report(const std::u16string& message);
    void showBox(const std::u16string& message);

    RunLocale locale_;
    std::vector<RunStation> stations_;
    // Whether the user keeps a list in a file: given at the start, or written since.
    bool ownList_;
    std::optional<RunCarrier> carrier_;
    // A seek with a carrier pin: away from the carrier it starts on (0), looking for one (1),
    // across one (2), from its first code over so many codes.
    int seekPhase_ = 0;
    bool scanDown_ = false;
    int runFirst_ = 0;
    int runCodes_ = 0;
    bool carrierShows(int status) const;
    int stationCount() const { return static_cast<int>(stations_.size()); }
    TestReceiver receiver_;
    bool unplugged_ = false;
    bool simulated_ = false;
    Simulator simulator_{&stations_};
    bool noticeOpen_ = false;
    bool noticeShown_ = false; // this step: it takes the activation once the loop runs
    Active active_ = Active::Panel;
    bool boxesShown_ = false;
    std::int64_t underBoxMs_ = 0;
    std::vector<std::u16string> boxesQueued_;
    Trace trace_;
    RecordingModel recording_;
    std::int64_t now_ = 0;
    int tuning_ = 0;
    int speed_ = 100;
    bool logging_ = false;
    bool inverted_ = false;
    int powerTag_ = 0;
    int muteTag_ = 0;
    // The last byte sent to the control register: nothing at the start.
    std::optional<int> sentControl_;
    int station_ = -1;
    // The station removed last and its place, while its undo lasts.
    std::optional<std::pair<RunStation, int>> removed_;
    int portIndex_ = 0;
    int focus_ = 0;
    std::u16string portText_ = u"888";
    std::u16string stationText_ = u" Радиостанц.";
    std::u16string spinText_ = u"10";
    std::optional<std::u16string> portError_;
    // What the last call from outside could not do, until one goes through.
    std::optional<std::u16string> callFailure_;
    int logLength_ = 0;
    // The first line written to since the last observation.
    std::size_t logFrom_ = 0;
    int leftOut_ = 0;
    bool onDown_ = false;
    bool armedColour_ = false;
    Timer monitor_{true, 1, 0};
    Timer sleep_{false, 1000, 1};
    Timer scan_{false, 100, 2};
    // Find stations: the sweep's step, made with its window, after the window's own timers; the
    // code it goes back to and what each code showed.
    Timer sweep_{false, 100, 3};
    int sweepFrom_ = 0;
    std::vector<bool> sweepCarriers_;
    PanelObservation seen_;
};
