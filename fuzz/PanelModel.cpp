#include "PanelModel.h"

#include "ReferenceStrToInt.h"

#include <algorithm>

namespace {

constexpr int DataPort = 888;
constexpr int ControlPort = 890;
constexpr int LogCapacity = 64 * 1024;
constexpr std::int64_t MinuteMs = 60'000;
const std::u16string Now = u"09:05:07";

// The tab order of the window's definition; the model moves the focus along it.
enum Control { Log, Display, PortBox, Logging, Inversion, Stations, Spin, Speed, Tuning };
constexpr int ControlCount = 9;

const std::u16string StationNames[] = {u"Хит FM", u"Мелодия", u"Классик", u"Русское", u"Европа+"};
constexpr int StationCodes[] = {10, 23, 58, 94, 204};

std::u16string decimal(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

} // namespace

void PanelModel::Timer::set(bool on, std::int64_t ms, std::int64_t now) {
    if (on == enabled && ms == interval)
        return;
    enabled = on;
    interval = ms;
    due = now + ms;
}

PanelModel::PanelModel() {
    seen_.log = {u""};
    // The window is shown: OnActivate sets the sleep delay from the spin edit.
    sleep_.set(sleep_.enabled, spinValue() * MinuteMs, now_);
    monitor_.due = 1;
    seen_.sleepInterval = sleep_.interval;
    seen_.scanInterval = scan_.interval;
}

void PanelModel::read(int port, int& value) {
    value = receiver_.read(port & 0xFFFF);
    traffic_.read(port & 0xFFFF, value);
}

void PanelModel::write(int port, int value) {
    receiver_.write(port, value & 0xFF);
    traffic_.write(port, value & 0xFF);
}

void PanelModel::apply(const PanelAction& action) {
    if (seen_.closed)
        return;
    switch (action.kind) {
    case PanelAction::SliderKey: {
        // The keys go to the focused control: the slider is given the focus first. Every key
        // is a scroll action: the slider raises OnChange even at its ends.
        const bool tuning = action.a == 1;
        focus(tuning ? Tuning : Speed);
        const int low = tuning ? 0 : 1, high = tuning ? 255 : 500;
        int& position = tuning ? tuning_ : speed_;
        const int steps[] = {1, -1, 2, -2};
        if (action.b < KeyHome)
            position = std::clamp(position + steps[action.b], low, high);
        else
            position = action.b == KeyHome ? low : high;
        tuning ? tuningChanged() : speedChanged();
        break;
    }
    case PanelAction::SliderSet: {
        const bool tuning = action.a == 1;
        const int value = std::clamp(action.b, tuning ? 0 : 1, tuning ? 255 : 500);
        int& position = tuning ? tuning_ : speed_;
        if (value != position) {
            position = value;
            tuning ? tuningChanged() : speedChanged();
        }
        break;
    }
    case PanelAction::Click:
        click(action.a);
        break;
    case PanelAction::Check:
        focus(action.a == 1 ? Logging : Inversion);
        (action.a == 1 ? logging_ : inverted_) ^= true;
        break;
    case PanelAction::TypePort:
        focus(PortBox);
        if (!action.text.empty())
            portText_ = action.text;
        break;
    case PanelAction::TypeSpin:
        focus(Spin);
        if (!action.text.empty()) {
            std::u16string text;
            for (char16_t c : action.text) {
                text += c;
                setSpinText(text);
            }
        }
        break;
    case PanelAction::SpinKey: {
        focus(Spin);
        const std::int64_t from = spinNumber().value_or(1);
        setSpinText(decimal(std::clamp<std::int64_t>(from + (action.a ? 1 : -1), 1, 999'999)));
        break;
    }
    case PanelAction::StationKey: {
        focus(Stations);
        const int next = station_ + (action.a ? 1 : -1);
        if (next >= 0 && next < 5)
            pickStation(next);
        break;
    }
    case PanelAction::Tab:
        focus((focus_ + 1) % ControlCount);
        break;
    case PanelAction::ClearLog:
        focus(Log);
        seen_.log = {u""};
        break;
    case PanelAction::FillLog: {
        focus(Log);
        // Pasting keeps to the capacity: what does not fit is cut off.
        const int room = std::max(LogCapacity - logLength(), 0);
        for (char16_t c : PastedText(std::min(action.a, room))) {
            if (c == u'\n')
                seen_.log.emplace_back();
            else
                seen_.log.back() += c;
        }
        break;
    }
    case PanelAction::Advance:
        advance(action.a);
        break;
    case PanelAction::Drag: {
        // A control takes the focus when clicked, so pressing on the thumb moves the focus to
        // the slider before it moves. Each move that shifts the thumb is a scroll action;
        // letting go raises one more.
        const bool tuning = action.a == 1;
        focus(tuning ? Tuning : Speed);
        int& position = tuning ? tuning_ : speed_;
        for (int value : action.values) {
            if (value == position)
                continue;
            position = value;
            tuning ? tuningChanged() : speedChanged();
        }
        tuning ? tuningChanged() : speedChanged();
        break;
    }
    case PanelAction::StationClick:
        // The list is opened by a click on the box, which takes the focus there.
        focus(Stations);
        pickStation(action.a);
        break;
    default:
        break;
    }
    seen_.traffic = traffic_.events();
    seen_.sleepArmed = sleep_.enabled;
    seen_.sleepInterval = sleep_.interval;
    seen_.scanning = scan_.enabled;
    seen_.scanInterval = scan_.interval;
}

void PanelModel::setTuning(int position) {
    position = std::clamp(position, 0, 255);
    if (position == tuning_)
        return;
    tuning_ = position;
    tuningChanged();
}

void PanelModel::tuningChanged() {
    const int byte = inverted_ ? 255 - tuning_ : tuning_;
    write(DataPort, byte);
    seen_.gauge = byte;
}

void PanelModel::speedChanged() {
    scan_.set(scan_.enabled, speed_, now_);
}

void PanelModel::setDisplay(const std::u16string& text) {
    if (text == seen_.display)
        return;
    seen_.display = text;
    if (logging_)
        appendDataLine(Now + u"   data  " + text);
}

void PanelModel::setSpinText(const std::u16string& text) {
    if (text == spinText_)
        return;
    spinText_ = text;
    sleep_.set(sleep_.enabled, spinValue() * MinuteMs, now_);
}

// The typed number: the conversion's, or digits beyond any integer's range taken as far
// beyond the spin edit's range.
std::optional<std::int64_t> PanelModel::spinNumber() const {
    if (const auto number = ReferenceStrToInt(spinText_))
        return *number;
    std::u16string rest =
        spinText_.substr(std::min(spinText_.find_first_not_of(u' '), spinText_.size()));
    const bool negative = !rest.empty() && rest[0] == u'-';
    if (!rest.empty() && (rest[0] == u'-' || rest[0] == u'+'))
        rest.erase(0, 1);
    if (rest.empty() || rest.find_first_not_of(u"0123456789") != std::u16string::npos)
        return std::nullopt;
    return negative ? -(std::int64_t{1} << 40) : std::int64_t{1} << 40;
}

int PanelModel::spinValue() const {
    return static_cast<int>(std::clamp<std::int64_t>(spinNumber().value_or(1), 1, 999'999));
}

void PanelModel::focus(int control) {
    // Leaving the spin edit pulls a number outside its range back into it.
    if (focus_ == Spin && control != Spin) {
        const auto number = spinNumber();
        if (number && (*number < 1 || *number > 999'999))
            setSpinText(decimal(spinValue()));
    }
    focus_ = control;
}

void PanelModel::pickStation(int index) {
    station_ = index;
    const std::u16string line = Now + u"   радио  " + StationNames[index];
    if (logLength() + 1 + static_cast<int>(line.size()) > LogCapacity) {
        ++seen_.errorReports; // "RichEdit line insertion error": the pick ends here
        return;
    }
    seen_.log.push_back(line);
    setTuning(StationCodes[index]);
}

void PanelModel::click(int button) {
    switch (button) {
    case 1:
        setTuning(tuning_ + 1);
        break;
    case 2:
        setTuning(tuning_ - 1);
        break;
    case 3:
        sleep_.set(true, sleep_.interval, now_);
        break;
    case 4:
        sleep_.set(false, sleep_.interval, now_);
        break;
    case 5: {
        int control = 0;
        read(ControlPort, control);
        write(ControlPort, (control + (muteTag_ ? 8 : -8)) & 0xFF);
        muteTag_ ^= 1;
        break;
    }
    case 6:
        write(ControlPort, powerTag_ ? 0x3B : 0x3A);
        powerTag_ ^= 1;
        break;
    case 7:
        scan_.set(true, scan_.interval, now_);
        break;
    case 8:
        scan_.set(false, scan_.interval, now_);
        break;
    }
}

void PanelModel::monitorTick() {
    const auto port = ReferenceStrToInt(portText_);
    if (!port)
        return; // rejected: nothing read, nothing shown
    int value = 0;
    read(*port, value);
    setDisplay(decimal(value));
}

void PanelModel::scanTick() {
    setTuning(tuning_ + 1);
    if (tuning_ == 255)
        setTuning(1);
}

void PanelModel::sleepTick() {
    write(ControlPort, 0x3B);
    seen_.closed = true;
}

int PanelModel::logLength() const {
    int length = -1;
    for (const auto& line : seen_.log)
        length += 1 + static_cast<int>(line.size());
    return length;
}

// A data line that does not fit is counted; once one fits again together with a line that
// tells how many were lost, both are recorded.
void PanelModel::appendDataLine(const std::u16string& line) {
    const int needed = 1 + static_cast<int>(line.size());
    if (logLength() + needed <= LogCapacity) {
        if (leftOut_ == 0) {
            seen_.log.push_back(line);
            return;
        }
        const std::u16string gap =
            Now + u"   " + decimal(leftOut_) + u" data line(s) not recorded while the log was full";
        if (logLength() + 1 + static_cast<int>(gap.size()) + needed <= LogCapacity) {
            seen_.log.push_back(gap);
            seen_.log.push_back(line);
            leftOut_ = 0;
            return;
        }
    }
    ++leftOut_;
}

// Timers due at the same moment tick in the order the window creates them: the monitor, the
// sleep timer, the scan.
void PanelModel::advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    while (!seen_.closed) {
        std::int64_t next = end + 1;
        for (const Timer* t : {&monitor_, &sleep_, &scan_})
            if (t->enabled && t->interval > 0)
                next = std::min(next, t->due);
        if (next > end)
            break;
        now_ = next;
        // Once the sleep timer has closed the window, nothing due at the same moment runs.
        for (Timer* t : {&monitor_, &sleep_, &scan_}) {
            if (seen_.closed || !(t->enabled && t->interval > 0 && t->due == now_))
                continue;
            t->due += t->interval;
            if (t == &monitor_)
                monitorTick();
            else if (t == &sleep_)
                sleepTick();
            else
                scanTick();
        }
    }
    if (!seen_.closed)
        now_ = end;
}
