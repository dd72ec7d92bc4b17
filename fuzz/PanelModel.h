#pragma once

#include "PanelActions.h"
#include "PanelObservation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The panel as its specification tells it, written out plainly and apart from the panel's
// code: the bytes each action sends to which port, the lines it logs, the timers it sets and
// when the program ends. It starts as the window does once shown, with the keyboard focus in
// the log and the time of day standing at 09:05:07.
class PanelModel {
public:
    PanelModel();

    void apply(const PanelAction& action);
    const PanelObservation& observed() const { return seen_; }

private:
    // A timer as the toolkit keeps it: ticks at whole intervals from its last (re)start.
    struct Timer {
        bool enabled;
        std::int64_t interval;
        std::int64_t due = 0;
        void set(bool on, std::int64_t ms, std::int64_t now);
    };

    // Controls.
    void setTuning(int position);
    void tuningChanged();
    void speedChanged();
    void setDisplay(const std::u16string& text);
    void setSpinText(const std::u16string& text);
    int spinValue() const;
    std::optional<std::int64_t> spinNumber() const;
    void focus(int control);
    void pickStation(int index);

    // Handlers.
    void click(int button);
    void monitorTick();
    void scanTick();
    void sleepTick();

    // The log.
    int logLength() const;
    void appendDataLine(const std::u16string& line);
    void appendStationLine(const std::u16string& line);

    void advance(std::int64_t ms);
    void read(int port, int& value);
    void write(int port, int value);

    TestReceiver receiver_;
    Traffic traffic_;
    std::int64_t now_ = 0;
    int tuning_ = 0;
    int speed_ = 100;
    bool logging_ = false;
    bool inverted_ = false;
    int powerTag_ = 0;
    int muteTag_ = 0;
    int station_ = -1;
    int focus_ = 0;
    std::u16string portText_ = u"888";
    std::u16string spinText_ = u"10";
    int leftOut_ = 0;
    Timer monitor_{true, 1};
    Timer sleep_{false, 1000};
    Timer scan_{false, 100};
    PanelObservation seen_;
};
