#pragma once

#include "ErrorReport.h"
#include "ManualTimerEngine.h"
#include "PanelActions.h"
#include "PanelObservation.h"
#include "PortBackend.h"
#include "TimeOfDay.h"
#include "io.h"

#include <QObject>
#include <memory>

class TForm1;
namespace tk {
class TrackBar;
}
namespace remote {
class Controls;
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

    // Works out what the user's gesture means in the controls' own units (a drag's pixels as
    // the positions the thumb takes), so that the model can be given the same step.
    PanelAction resolve(PanelAction action) const;
    void apply(const PanelAction& action);
    // What can be seen after the last step; the trace is that step's own.
    const PanelObservation& observed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Port : public io::PortBackend {
    public:
        explicit Port(Trace& trace) : trace_(trace) {}
        std::uint8_t read(std::uint16_t port) override;
        void write(std::uint16_t port, std::uint8_t value) override;

    private:
        TestReceiver receiver_;
        Trace& trace_;
    };

    void advance(std::int64_t ms);
    void drag(tk::TrackBar* slider, const std::vector<int>& points);
    void clickStation(int index);
    void deleteLines(int count);
    void callFromOutside(int call, int value);
    bool closed() const;

    Trace trace_;
    Port port_{trace_};
    tk::ManualTimerEngine timers_;
    io::ScopedPortBackend usePort_{port_};
    tk::ScopedTimerEngine useTimers_{timers_};
    int doubleClickMs_;
    std::vector<std::u16string> errorReports_;
    tk::ScopedErrorPresenter recordErrors_{
        [this](const QString& message) { errorReports_.push_back(message.toStdU16String()); }};
    tk::ScopedWallClock movingTime_;
    std::unique_ptr<TForm1> form_;
    // The desktop's media controls and a second start's commands, as the bus delivers them.
    std::unique_ptr<remote::Controls> controls_;
    std::unique_ptr<remote::Player> player_;
    bool logChanged_ = true;
    PanelObservation seen_;
};
