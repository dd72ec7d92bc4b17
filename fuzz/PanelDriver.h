#pragma once

#include "ErrorReport.h"
#include "ManualTimerEngine.h"
#include "PanelActions.h"
#include "PanelObservation.h"
#include "PortBackend.h"
#include "TimeOfDay.h"
#include "io.h"

#include <memory>

class TForm1;
namespace tk {
class TrackBar;
}

// The real window on a manual clock and a recording port, driven by a user's actions as real
// events: key presses and mouse clicks to the controls, values set through the accessibility
// interface. It starts as the model does.
class PanelDriver {
public:
    PanelDriver();
    ~PanelDriver();
    PanelDriver(const PanelDriver&) = delete;
    PanelDriver& operator=(const PanelDriver&) = delete;

    // Works out what the user's gesture means in the controls' own units (a drag's pixels as
    // the positions the thumb takes), so that the model can be given the same step.
    PanelAction resolve(PanelAction action) const;
    void apply(const PanelAction& action);
    PanelObservation observed() const;

private:
    class Port : public io::PortBackend {
    public:
        std::uint8_t read(std::uint16_t port) override;
        void write(std::uint16_t port, std::uint8_t value) override;
        TestReceiver receiver;
        Traffic traffic;
    };

    void advance(std::int64_t ms);
    void drag(tk::TrackBar* slider, const std::vector<int>& points);
    void clickStation(int index);
    bool closed() const;

    Port port_;
    tk::ManualTimerEngine timers_;
    io::ScopedPortBackend usePort_{port_};
    tk::ScopedTimerEngine useTimers_{timers_};
    int doubleClickMs_;
    int errorReports_ = 0;
    tk::ScopedErrorPresenter countErrors_{[this](const QString&) { ++errorReports_; }};
    tk::ScopedWallClock fixedTime_{[] { return QTime(9, 5, 7); }};
    std::unique_ptr<TForm1> form_;
};
