// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelModel.h"

#include "ReferenceStrToInt.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace {

constexpr int DataPort = 888;
constexpr int ControlPort = 890;
constexpr int LogCapacity = 64 * 1024;
constexpr std::int64_t MinuteMs = 60'000;
constexpr int SpinMin = 1;
constexpr int SpinMax = 999'999;
// The time of day when the clock starts: 09:05:07.
constexpr std::int64_t StartSecond = (9 * 60 + 5) * 60 + 7;

// The tab order of the window's definition; the model moves the focus along it.
enum Control { Log, Display, PortBox, Logging, Inversion, Stations, Spin, Speed, Tuning };
constexpr int ControlCount = 9;
const char* const ControlNames[] = {"RichEdit1", "Edit1",     "ComboBox1", "CheckBox1", "CheckBox2",
                                    "ComboBox2", "SpinEdit1", "TrackBar2", "TrackBar1"};

const std::u16string PortItems[] = {u"888", u"890", u"889"};

// The status line's standing fact: the way to the port in use. The words, the device's path
// and the way found at start (the device) are this program's choices.
const std::u16string DeviceWay = u"Port: /dev/parport0";
const std::u16string SimulatedWay = u"Port: simulated receiver";
// What the notice adds to the device's reason when the simulated receiver takes over (this
// program's choice; the notice's paragraphs as plain text).
const std::u16string TakenOver =
    u"The panel now drives its built-in simulated receiver; restart it to use the port again.";
// The error a station line that does not fit in the log raises (the toolkit's).
const std::u16string InsertionError = u"RichEdit line insertion error";
// The name the notice window goes by when it has the activation.
const char* const NoticeName = "AccessNotice";

std::u16string decimal(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// The locales' own separators, as their time and number formats give them.
char16_t timeSeparator(RunLocale locale) {
    return locale == RunLocale::Finnish ? u'.' : u':';
}

char16_t decimalSeparator(RunLocale locale) {
    return locale == RunLocale::Finnish ? u',' : u'.';
}

} // namespace

void PanelModel::Timer::set(bool on, std::int64_t ms, std::int64_t now) {
    if (on == enabled && ms == interval)
        return;
    enabled = on;
    interval = ms;
    due = now + ms;
}

PanelModel::PanelModel(RunLocale locale, const std::vector<RunStation>& stations,
                       std::optional<RunCarrier> carrier)
    : locale_(locale), stations_(stations.empty() ? BuiltInStations() : stations),
      ownList_(!stations.empty()), carrier_(carrier) {
    seen_.log = {u""};
    // The window is shown: OnActivate sets the sleep delay from the spin edit.
    sleep_.set(sleep_.enabled, spinValue() * MinuteMs, now_);
    monitor_.due = 1;
    refresh();
}

// The simulated receiver as this program builds it: the data and control registers read back
// what was written, the status register shows power (bit 0 of the control register clear) and
// a carrier (powered and within two codes of a station of the list in use), any other port reads
// as an empty bus.
int PanelModel::Simulator::read(int port) const {
    switch (port) {
    case 888:
        return data;
    case 890:
        return control;
    case 889: {
        const bool powered = (control & 1) == 0;
        const bool carrier =
            powered && std::any_of(stations->begin(), stations->end(), [this](const RunStation& s) {
                return std::abs(s.code - data) <= 2;
            });
        return 0x0F | (powered ? 0x10 : 0) | (carrier ? 0x40 : 0);
    }
    default:
        return 0xFF;
    }
}

void PanelModel::Simulator::write(int port, int value) {
    if (port == 888)
        data = value;
    else if (port == 890)
        control = value;
}

// The first operation after the adapter was pulled out meets the loss: the program tells the
// user (the status line's fact and a notice window, which blocks nothing but takes the
// activation once the loop runs: the platform activates a window shown, and the program does not
// ask otherwise) and carries that operation and every later one out on the simulated receiver.
// Falling back, and how it is told, are this program's choices.
void PanelModel::meetLoss() {
    if (!unplugged_ || simulated_)
        return;
    simulated_ = true;
    noticeOpen_ = true;
    noticeShown_ = true;
}

// What a read of the port would give, without reading it.
int PanelModel::peek(int port) const {
    return simulated_ ? simulator_.read(port & 0xFFFF) : receiver_.read(port & 0xFFFF);
}

void PanelModel::read(int port, int& value) {
    meetLoss();
    value = peek(port);
    trace_.read(port & 0xFFFF, value);
}

void PanelModel::write(int port, int value) {
    meetLoss();
    if (simulated_)
        simulator_.write(port, value & 0xFF);
    else
        receiver_.write(port, value & 0xFF);
    trace_.write(port, value & 0xFF);
    recording_.sent(port, value, now_);
    if (port == ControlPort)
        sentControl_ = value & 0xFF;
}

void PanelModel::apply(const PanelAction& action) {
    if (!seen_.closed) {
        act(action);
        endOfStep();
    }
    refresh();
}

// Once the step's events are done, the loop runs what they queued: the error report's modal
// box opens, with the timers ticking under it as long as the user reads it (the main
// window takes no input meanwhile), until a key closes it; then a notice shown during the step
// takes the activation.
void PanelModel::endOfStep() {
    // One box at a time: the step's first error opens it with its message, and those after it
    // are counted into it while it is up (the error report's own test checks the count).
    const std::vector<std::u16string> queued = std::exchange(boxesQueued_, {});
    if (!queued.empty() && !seen_.closed)
        showBox(queued.front());
    if (noticeShown_ && !seen_.closed)
        active_ = Active::Notice;
    noticeShown_ = false;
}

// The box takes the activation; closed, it leaves none to any window (the platform's choice: a
// desktop's window manager would hand it to the window under the box, but there is none here),
// until the user's next gesture on the panel takes it back.
void PanelModel::showBox(const std::u16string& message) {
    seen_.boxes.push_back(message);
    active_ = Active::None;
    advance(underBoxMs_);
}

// Closed with either key, the notice too leaves the activation to no window.
void PanelModel::closeNotice() {
    noticeOpen_ = false;
    active_ = Active::None;
}

void PanelModel::refresh() {
    seen_.trace = trace_.take();
    seen_.recorded = recording_.take();
    seen_.sent = recording_.takeSent();
    seen_.recordingEndMs = recording_.endMs();
    seen_.logFrom = logFrom_;
    logFrom_ = NoLogChange;
    seen_.gaugeBack = powerTag_ ? "clLime" : "clWindow";
    seen_.tuning = tuning_;
    seen_.speed = speed_;
    seen_.portText = portText_;
    seen_.stationText = stationText_;
    seen_.stationItems.clear();
    for (const RunStation& station : stations_)
        seen_.stationItems.push_back(station.name);
    seen_.spinText = spinText_;
    seen_.spinColour = armedColour_ ? "clLime" : "clWindow";
    seen_.onDown = onDown_;
    seen_.ofDown = !onDown_;
    seen_.powerColour = powerTag_ ? "clRed" : "clWindowText";
    seen_.powerTag = powerTag_;
    seen_.muteColour = muteTag_ ? "clRed" : "clWindowText";
    seen_.muteTag = muteTag_;
    seen_.focus = seen_.closed                ? ""
                  : active_ == Active::Panel  ? ControlNames[focus_]
                  : active_ == Active::Notice ? NoticeName
                                              : "";
    seen_.sleepArmed = sleep_.enabled;
    seen_.sleepInterval = sleep_.interval;
    seen_.scanning = scan_.enabled;
    seen_.scanInterval = scan_.interval;
    seen_.portBoxError = portError_.has_value();
    seen_.status = status();
    seen_.tuningLine = u"code " + decimal(tuning_) + u", sent " + decimal(seen_.gauge) +
                       (seen_.gauge == 255 - tuning_ ? u" (inverted)" : u"");
    seen_.notice = noticeOpen_ && !seen_.closed;
    seen_.noticeText = seen_.notice ? std::u16string(std::begin(DeviceLostReason),
                                                     std::end(DeviceLostReason) - 1) +
                                          u'\n' + TakenOver
                                    : u"";
}

void PanelModel::act(const PanelAction& action) {
    // A gesture on the panel while another window has the activation takes it back first, as
    // a click on a window does on a desktop (the driver plays that part): the focus returns to
    // the control that had it, and nothing else changes (a spin edit pulls nothing in when only
    // the window lost the focus: this toolkit's choice).
    if (OnThePanel(action.kind) && active_ != Active::Panel)
        active_ = Active::Panel;
    const bool tuning = action.a == 1;
    switch (action.kind) {
    case PanelAction::SliderKey: {
        // The keys go to the focused control: the slider is given the focus first. Every key
        // is a scroll action: the slider raises OnChange even at its ends. Right and PageUp
        // raise the position (the keys' directions are this toolkit's choice).
        focus(tuning ? Tuning : Speed);
        const int position = tuning ? tuning_ : speed_;
        const int steps[] = {1, -1, 2, -2};
        const int low = tuning ? 0 : 1, high = tuning ? 255 : 500;
        scrolled(tuning, action.b < KeyHome    ? position + steps[action.b]
                         : action.b == KeyHome ? low
                                               : high);
        break;
    }
    case PanelAction::SliderSet: {
        // Set through assistive technology: a change of value raises OnChange once.
        const int value = std::clamp(action.b, tuning ? 0 : 1, tuning ? 255 : 500);
        int& position = tuning ? tuning_ : speed_;
        if (value != position) {
            position = value;
            tuning ? tuningChanged() : speedChanged();
        }
        break;
    }
    case PanelAction::Click:
    case PanelAction::Shortcut:
        // Alt and a button's letter act as a click on it, from whatever has the focus, and
        // move no focus (the letters are this program's choice). Shift with a click on Scan
        // scans down the band.
        click(action.a, action.kind == PanelAction::Click && action.b != 0);
        break;
    case PanelAction::HoldArrow:
        // Held, the arrow steps at each repeat and once more as it is let go. The window's
        // delay and pace of the repeats (400 ms, then every 100 ms) are not modelled: the
        // run counts the repeats the hold lasted for, which is the driver's choice.
        focus(Spin);
        for (int step = 0; step <= action.b; ++step)
            stepSpin(action.a ? 1 : -1);
        break;
    case PanelAction::Check:
        focus(action.a == 1 ? Logging : Inversion);
        (action.a == 1 ? logging_ : inverted_) ^= true;
        break;
    case PanelAction::TypePort:
        focus(PortBox);
        portText_ = action.text;
        break;
    case PanelAction::TypeSpin:
        focus(Spin);
        typeSpin(action.text);
        break;
    case PanelAction::TypeDisplay:
        focus(Display);
        typeDisplay(action.text);
        break;
    case PanelAction::TypeStation:
        // Typing, and Enter after it, pick nothing: only a pick from the list raises OnClick.
        focus(Stations);
        stationText_ = action.text;
        break;
    case PanelAction::SpinKey:
        focus(Spin);
        stepSpin(action.a ? 1 : -1);
        break;
    case PanelAction::SpinArrow:
        // A click on an arrow gives the focus to the spin edit, as a click anywhere on the
        // control does, and steps once, on release.
        focus(Spin);
        stepSpin(action.a ? 1 : -1);
        break;
    case PanelAction::StationMenu:
        focus(Stations);
        stationMenu(action.a, action.text, action.b != 0);
        break;
    case PanelAction::StationKey: {
        // Down and Up move from the item last picked, whatever was typed over it since (this
        // toolkit's choice); past either end nothing happens.
        focus(Stations);
        const int next = station_ + (action.a ? 1 : -1);
        if (next >= 0 && next < stationCount())
            pickStationByHand(next);
        break;
    }
    case PanelAction::Tab:
        focus((focus_ + (action.b ? ControlCount - 1 : 1)) % ControlCount);
        break;
    case PanelAction::ClearLog:
        focus(Log);
        deleteLines(static_cast<int>(seen_.log.size()));
        break;
    case PanelAction::DeleteLines:
        focus(Log);
        deleteLines(std::min(action.a, static_cast<int>(seen_.log.size()) - 1));
        break;
    case PanelAction::FillLog:
        focus(Log);
        paste(action.a);
        break;
    case PanelAction::Advance:
        advance(action.a);
        break;
    case PanelAction::Busy:
        busy(action.a);
        break;
    case PanelAction::Drag: {
        // A control takes the focus when clicked, so pressing on the thumb moves the focus to
        // the slider before it moves. Each move that shifts the thumb is a scroll action;
        // letting go raises one more (the count of change events is this toolkit's choice).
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
    case PanelAction::SliderClick: {
        // A click in the channel pages towards it, a click on the thumb only grips and lets go:
        // one scroll action either way, and the slider takes the focus.
        focus(tuning ? Tuning : Speed);
        const int side = action.values.empty() ? 0 : action.values.front();
        scrolled(tuning, (tuning ? tuning_ : speed_) + 2 * side);
        break;
    }
    case PanelAction::HoldChannel: {
        // Held in the channel, the slider pages towards the press at once and again at each
        // repeat, each page a scroll action, until a page would come within two pages of the
        // position pressed at: then the thumb goes to that position and pages no more (the
        // style's choice). The repeats that go on after that move nothing, and raise nothing:
        // no byte is written again. On the thumb a hold only grips. How many repeats a hold
        // lasted for is the driver's choice, not the window's delay and pace.
        focus(tuning ? Tuning : Speed);
        const int side = action.values.empty() ? 0 : action.values[0];
        if (side == 0) {
            scrolled(tuning, tuning ? tuning_ : speed_);
            break;
        }
        const int pressed = action.values[1];
        int& position = tuning ? tuning_ : speed_;
        scrolled(tuning, position + 2 * side);
        for (int repeat = 0; repeat < action.repeats; ++repeat) {
            const int next = position + 2 * side;
            if (next <= pressed - 4 || next >= pressed + 4) {
                scrolled(tuning, next);
                continue;
            }
            if (pressed != position) {
                position = pressed;
                tuning ? tuningChanged() : speedChanged();
            }
            break;
        }
        break;
    }
    case PanelAction::Wheel: {
        // A notch scrolls three lines, no more than a page (2) a notch; up raises the position
        // (this toolkit's choice); the wheel does not move the focus. Each notch is a scroll
        // action, even at an end.
        for (int notch = 0; notch < std::abs(action.b); ++notch)
            scrolled(tuning, (tuning ? tuning_ : speed_) + (action.b > 0 ? 2 : -2));
        break;
    }
    case PanelAction::ListWheel: {
        // The wheel picks from a list only while the list has the keyboard focus (in the
        // active panel): a notch down picks the next item, from the item last picked, as the
        // Down key does; past either end nothing. Without the focus the wheel takes none and
        // goes on to the window around the list, which does nothing with it.
        const bool stations = action.a == 2;
        if (active_ != Active::Panel || focus_ != (stations ? Stations : PortBox))
            break;
        for (int notch = 0; notch < std::abs(action.b); ++notch) {
            const int next = (stations ? station_ : portIndex_) + (action.b < 0 ? 1 : -1);
            if (stations && next >= 0 && next < stationCount()) {
                pickStationByHand(next);
            } else if (!stations && next >= 0 && next < 3) {
                portIndex_ = next;
                portText_ = PortItems[next];
            }
        }
        break;
    }
    case PanelAction::StationClick:
        // The list is opened by a click on the box, which takes the focus there.
        focus(Stations);
        pickStationByHand(action.a);
        break;
    case PanelAction::PortPick:
        focus(PortBox);
        portIndex_ = action.a;
        portText_ = PortItems[action.a];
        break;
    case PanelAction::Close:
        close();
        break;
    case PanelAction::Remote:
        remoteCall(action.a, action.b);
        break;
    case PanelAction::Unplug:
        unplugged_ = true;
        break;
    case PanelAction::NoticeKey:
        if (noticeOpen_)
            closeNotice();
        break;
    case PanelAction::ErrorBoxes:
        boxesShown_ = true;
        underBoxMs_ = action.a;
        break;
    default:
        break;
    }
}

// A call from outside is a click on Power or MUTE, a pick from the list or the tuning slider
// set, none of which moves the focus. The player plays while the receiver was last sent power
// on (bit 0 of the control byte clear) and sound (bit 3 set), whatever the captions say; Play
// ends there, Stop ends with the power off. On and off are the captions' states; Next and
// Previous pick the station after or before the current one in the list, round at the ends. A pick
// that fails is the call's failure, not the window's: no error report and no box; the status line
// tells it, below the window's own alerts, until a call goes through.
void PanelModel::remoteCall(int call, int value) {
    const auto power = [this](bool on) {
        if ((powerTag_ != 0) != on)
            click(6);
    };
    const auto mute = [this](bool on) {
        if ((muteTag_ != 0) != on)
            click(5);
    };
    const auto receiverOn = [this] { return sentControl_ && (*sentControl_ & 0x01) == 0; };
    const auto soundOn = [this] { return sentControl_ && (*sentControl_ & 0x08) != 0; };
    const bool playing = receiverOn() && soundOn();
    bool done = true;
    switch (call) {
    case CallPlayPause:
        if (playing) {
            click(5);
            break;
        }
        [[fallthrough]];
    case CallPlay:
        if (!receiverOn())
            click(6);
        if (!soundOn())
            click(5);
        break;
    case CallPause:
        if (playing)
            click(5);
        break;
    case CallStop:
        // Twice when MUTE alone has left the power line on: Power's first press writes on.
        for (int press = 0; press < 2 && receiverOn(); ++press)
            click(6);
        break;
    case CallNext:
        done = pickStation(neighbour(true));
        break;
    case CallPrevious:
        done = pickStation(neighbour(false));
        break;
    case CallPowerOn:
    case CallPowerOff:
        power(call == CallPowerOn);
        break;
    case CallMuteOn:
    case CallMuteOff:
        mute(call == CallMuteOn);
        break;
    case CallTune:
        if (value != tuning_) {
            tuning_ = value;
            tuningChanged();
        }
        break;
    case CallStation:
        done = pickStation(value);
        break;
    default:
        break;
    }
    callFailure_.reset();
    if (!done)
        callFailure_ = u"A media control or command failed: " + InsertionError;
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

// A user's scroll action: the position moves within the range and OnChange is raised.
void PanelModel::scrolled(bool tuning, int position) {
    int& current = tuning ? tuning_ : speed_;
    current = std::clamp(position, tuning ? 0 : 1, tuning ? 255 : 500);
    tuning ? tuningChanged() : speedChanged();
}

void PanelModel::speedChanged() {
    scan_.set(scan_.enabled, speed_, now_);
}

void PanelModel::setDisplay(const std::u16string& text) {
    if (text == seen_.display)
        return;
    seen_.display = text;
    if (logging_)
        appendDataLine(timeOfDay() + u"   data  " + text);
}

// Each key the user types over the selected text is a change, even to the same text.
void PanelModel::typeDisplay(const std::u16string& text) {
    if (text.empty()) {
        if (seen_.display.empty())
            return; // nothing to delete
        seen_.display.clear();
        if (logging_)
            appendDataLine(timeOfDay() + u"   data  ");
        return;
    }
    std::u16string typed;
    for (char16_t c : text) {
        typed += c;
        seen_.display = typed;
        if (logging_)
            appendDataLine(timeOfDay() + u"   data  " + typed);
    }
}

void PanelModel::setSpinText(const std::u16string& text) {
    if (text == spinText_)
        return;
    spinText_ = text;
    sleep_.set(sleep_.enabled, spinValue() * MinuteMs, now_);
}

// Typed over the whole text: the spin edit refuses anything but digits, signs and the
// locale's decimal separator, and a refused key leaves the text selected.
void PanelModel::typeSpin(const std::u16string& text) {
    if (text.empty()) {
        setSpinText(u"");
        return;
    }
    std::optional<std::u16string> typed;
    for (char16_t c : text) {
        const bool accepted =
            (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == decimalSeparator(locale_);
        if (!accepted)
            continue;
        typed = typed.value_or(u"") + c;
        setSpinText(*typed);
    }
}

void PanelModel::stepSpin(int step) {
    const std::int64_t from = spinNumber().value_or(SpinMin);
    setSpinText(decimal(std::clamp<std::int64_t>(from + step, SpinMin, SpinMax)));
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

// A text that is not a number counts as the minimum; one out of range, until the spin edit
// pulls it back, as the nearest end of the range (this toolkit's choice).
int PanelModel::spinValue() const {
    return static_cast<int>(
        std::clamp<std::int64_t>(spinNumber().value_or(SpinMin), SpinMin, SpinMax));
}

void PanelModel::focus(int control) {
    // Leaving the spin edit pulls a number outside its range back into it.
    if (focus_ == Spin && control != Spin) {
        const auto number = spinNumber();
        if (number && (*number < SpinMin || *number > SpinMax))
            setSpinText(decimal(spinValue()));
    }
    focus_ = control;
}

// The media controls' Next and Previous: the station after (or before) the current one in the
// list's order, round at the ends. The current one is on the tuning code: the one the list
// shows if it is, else the first on it; from a code without one, the first (or the last).
int PanelModel::neighbour(bool up) const {
    int current = station_ >= 0 && stations_[station_].code == tuning_ ? station_ : -1;
    for (int i = 0; current < 0 && i < stationCount(); ++i)
        if (stations_[i].code == tuning_)
            current = i;
    if (current < 0)
        return up ? 0 : stationCount() - 1;
    return (current + (up ? 1 : stationCount() - 1)) % stationCount();
}

// The station list's context menu acts on the station the list shows (the item last picked);
// an item that does not apply is disabled and its letter does nothing. A name asked for (the
// field starts empty for a new station, with its name for a rename) is refused while empty or
// another station's (this run's names differ in more than case), and
// the dialog then cancelled. Each change is the file's at once, and the list shows the station
// changed, as if picked, without a pick's log line or tuning; a removal shows the prompt, or
// the text typed over the box. Undo puts the station removed last back at its place, shown
// as picked, while no other change came after the removal.
void PanelModel::stationMenu(int item, const std::u16string& name, bool enter) {
    std::vector<RunStation> next = stations_;
    const int shown = station_;
    const bool picked = shown >= 0 && shown < stationCount();
    switch (item) {
    case FindStations:
        if (carrier_)
            findStations(enter);
        return;
    case UndoRemove: {
        if (!removed_)
            return;
        const auto [station, place] = *removed_;
        next.insert(next.begin() + place, station);
        changeStations(next, place);
        return;
    }
    case SaveCode:
        if (stationCount() >= 100 || name.empty() || nameTaken(name, -1))
            return;
        next.push_back({name, tuning_});
        changeStations(next, stationCount());
        return;
    case Rename:
        // Nothing typed leaves the station's own name in the field: it is given again.
        if (!picked || nameTaken(name.empty() ? next[shown].name : name, shown))
            return;
        if (!name.empty())
            next[shown].name = name;
        changeStations(next, shown);
        return;
    case Remove: {
        if (!picked || stationCount() < 2)
            return;
        if (stationText_ == next[shown].name)
            stationText_ = u" Радиостанц.";
        const std::pair<RunStation, int> removed{next[shown], shown};
        next.erase(next.begin() + shown);
        changeStations(next, -1);
        removed_ = removed;
        return;
    }
    default: {
        const int to = shown + (item == MoveUp ? -1 : 1);
        if (!picked || to < 0 || to >= stationCount())
            return;
        std::swap(next[shown], next[to]);
        changeStations(next, to);
        return;
    }
    }
}

// Find stations stops a scan and tunes to every code from 0 to 255 in turn, one a scan step;
// each step reads the status register for the code the step before tuned to, then tunes to the
// next, and the last one tunes back to where the sweep began. Over, it lists the middle of each
// run of codes that showed the carrier (the lower middle of an even run). Enter adds every one
// whose code no station of the user's own list has, named "Code N", after the user's stations
// (in place of the built-in ones where the user keeps no list); a name already taken, or more
// than 100 stations, adds none. Escape adds nothing. The sleep timer may close the window
// meanwhile, which ends it all.
void PanelModel::findStations(bool add) {
    scan_.set(false, scan_.interval, now_);
    sweepFrom_ = tuning_;
    sweepCarriers_.clear();
    setTuning(0);
    sweep_.set(true, speed_, now_);
    advance(256 * speed_);
    if (!seen_.closed && add)
        addFound();
}

void PanelModel::sweepTick() {
    int status = 0;
    read(0x379, status);
    sweepCarriers_.push_back(carrierShows(status));
    if (sweepCarriers_.size() < 256) {
        setTuning(static_cast<int>(sweepCarriers_.size()));
        return;
    }
    sweep_.set(false, sweep_.interval, now_);
    setTuning(sweepFrom_);
}

void PanelModel::addFound() {
    const bool ownList = ownList_;
    std::vector<RunStation> next = ownList ? stations_ : std::vector<RunStation>{};
    const std::size_t before = next.size();
    for (int first = 0; first < 256; ++first) {
        if (!sweepCarriers_[first])
            continue;
        int last = first;
        while (last + 1 < 256 && sweepCarriers_[last + 1])
            ++last;
        const int middle = first + (last - first) / 2;
        first = last;
        const bool listed =
            ownList && std::any_of(stations_.begin(), stations_.end(),
                                   [middle](const RunStation& s) { return s.code == middle; });
        if (listed)
            continue;
        std::u16string name = u"Code " + decimal(middle);
        const bool taken = std::any_of(next.begin(), next.end(), [&](const RunStation& s) {
            return s.name.size() == name.size() &&
                   std::equal(
                       s.name.begin(), s.name.end(), name.begin(), [](char16_t a, char16_t b) {
                           const auto lower = [](char16_t c) {
                               return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
                           };
                           return lower(a) == lower(b);
                       });
        });
        if (taken || next.size() >= 100)
            return;
        next.push_back({name, middle});
    }
    if (next.size() == before)
        return;
    // The list shows the station it showed, at its place in the new list; one no longer there
    // gives way to the prompt, unless text was typed over the box.
    const std::u16string picked = station_ >= 0 ? stations_[station_].name : std::u16string();
    int place = -1;
    for (int i = 0; i < static_cast<int>(next.size()); ++i)
        if (next[i].name == picked)
            place = i;
    if (station_ >= 0 && place < 0 && stationText_ == picked)
        stationText_ = u" Радиостанц.";
    if (next != stations_)
        removed_.reset();
    stations_ = next;
    station_ = place;
    ownList_ = true;
}

bool PanelModel::nameTaken(const std::u16string& name, int except) const {
    for (int i = 0; i < stationCount(); ++i)
        if (i != except && stations_[i].name == name)
            return true;
    return false;
}

void PanelModel::changeStations(const std::vector<RunStation>& stations, int shown) {
    // A name given again as it was changes no station, but the list still shows the station
    // over any text typed into the box. A change of the list ends the last removal's undo.
    if (stations != stations_)
        removed_.reset();
    stations_ = stations;
    station_ = shown;
    ownList_ = true; // every change is written to the file
    if (shown >= 0)
        stationText_ = stations_[shown].name;
}

bool PanelModel::pickStation(int index) {
    station_ = index;
    stationText_ = stations_[index].name;
    if (!appendLine(timeOfDay() + u"   радио  " + stations_[index].name))
        return false;
    setTuning(stations_[index].code);
    return true;
}

void PanelModel::pickStationByHand(int index) {
    if (!pickStation(index))
        report(InsertionError);
}

// The error report: recorded, and once they are shown, a box queued for the end of the step.
void PanelModel::report(const std::u16string& message) {
    seen_.errorReports.push_back(message);
    if (boxesShown_)
        boxesQueued_.push_back(message);
}

void PanelModel::click(int button, bool shift) {
    switch (button) {
    case 1:
        setTuning(tuning_ + 1);
        break;
    case 2:
        setTuning(tuning_ - 1);
        break;
    case 3:
        onDown_ = true;
        sleep_.set(true, sleep_.interval, now_);
        armedColour_ = true;
        break;
    case 4:
        onDown_ = false;
        sleep_.set(false, sleep_.interval, now_);
        armedColour_ = false;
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
        seekPhase_ = 0;
        scanDown_ = shift;
        scan_.set(true, scan_.interval, now_);
        break;
    case 8:
        scan_.set(false, scan_.interval, now_);
        break;
    }
}

// A port text the conversion rejects is shown at the port box until a tick reads again (how
// it is shown is this program's choice).
void PanelModel::monitorTick() {
    const auto port = ReferenceStrToInt(portText_);
    if (!port) {
        portError_ = rejection();
        return; // nothing read, nothing shown
    }
    int value = 0;
    read(*port, value);
    // The tick's slot: one interval before the next.
    recording_.read(*port, value, monitor_.due - monitor_.interval);
    setDisplay(decimal(value));
    portError_.reset();
}

std::u16string PanelModel::rejection() const {
    return u"'" + portText_ + u"' is not a valid integer value";
}

// The level at the carrier's pin, from its bit of the status register: pins 15, 13, 12, 10
// are bits 3 to 6 as they are, pin 11 is bit 7 inverted.
bool PanelModel::carrierShows(int status) const {
    const int pins[] = {15, 13, 12, 10, 11};
    int bit = 3;
    while (pins[bit - 3] != carrier_->pin)
        ++bit;
    const bool level = ((status >> bit) & 1) != (carrier_->pin == 11);
    return level == carrier_->high;
}

// With a carrier pin, every step first reads the status register, for the code the scan is
// on. The scan leaves a carrier it started on, finds the next one and crosses it; at the first
// code past it the scan stops on the run's middle (of an even run, the one before the half way
// from the edge it came in by), with a log line naming the code and its station, if any. Up,
// the scan goes round 1 to 254 passing 255; down, from 1 straight to 254.
void PanelModel::scanTick() {
    if (carrier_) {
        int status = 0;
        read(0x379, status);
        const bool shows = carrierShows(status);
        if (seekPhase_ == 0 && !shows)
            seekPhase_ = 1;
        else if (seekPhase_ == 1 && shows) {
            seekPhase_ = 2;
            runFirst_ = tuning_;
            runCodes_ = 1;
        } else if (seekPhase_ == 2 && shows && runCodes_ < 254)
            ++runCodes_;
        else if (seekPhase_ == 2) {
            scan_.set(false, scan_.interval, now_);
            const int half = (runCodes_ - 1) / 2;
            const int middle = scanDown_ ? ((runFirst_ - 1 - half) % 254 + 254) % 254 + 1
                                         : (runFirst_ - 1 + half) % 254 + 1;
            setTuning(middle);
            std::u16string line = timeOfDay() + u"   carrier at code " + decimal(middle);
            for (const RunStation& station : stations_)
                if (station.code == middle) {
                    line += u" (" + station.name + u")";
                    break;
                }
            if (!appendLine(line)) {
                seen_.errorReports.push_back(u"RichEdit line insertion error");
                if (boxesShown_)
                    boxesQueued_.push_back(seen_.errorReports.back());
            }
            return;
        }
    }
    if (scanDown_) {
        setTuning(tuning_ <= 1 ? 254 : tuning_ - 1);
        return;
    }
    setTuning(tuning_ + 1);
    if (tuning_ == 255)
        setTuning(1);
}

void PanelModel::sleepTick() {
    write(ControlPort, 0x3B);
    close();
}

void PanelModel::close() {
    trace_.close();
    seen_.closed = true;
}

void PanelModel::fire(Timer& timer) {
    if (&timer == &monitor_)
        monitorTick();
    else if (&timer == &sleep_)
        sleepTick();
    else if (&timer == &sweep_)
        sweepTick();
    else
        scanTick();
}

std::u16string PanelModel::timeOfDay() const {
    const std::int64_t second = (StartSecond + now_ / 1000) % (24 * 60 * 60);
    const auto two = [](std::int64_t n) {
        return std::u16string{static_cast<char16_t>(u'0' + n / 10),
                              static_cast<char16_t>(u'0' + n % 10)};
    };
    const char16_t sep = timeSeparator(locale_);
    return two(second / 3600) + sep + two(second / 60 % 60) + sep + two(second % 60);
}

void PanelModel::logChanged(std::size_t linesBefore, std::size_t firstChanged) {
    logFrom_ = std::min(logFrom_, firstChanged);
    logLength_ = -1;
    for (const auto& line : seen_.log)
        logLength_ += 1 + static_cast<int>(line.size());
    if (seen_.log.size() != linesBefore)
        trace_.logLines(static_cast<int>(seen_.log.size()));
}

// A line is appended whole or not at all: it takes its characters and a line break.
bool PanelModel::appendLine(const std::u16string& line) {
    const int needed = 1 + static_cast<int>(line.size());
    if (logLength_ + needed > LogCapacity)
        return false;
    seen_.log.push_back(line);
    logFrom_ = std::min(logFrom_, seen_.log.size() - 1);
    logLength_ += needed;
    trace_.logLines(static_cast<int>(seen_.log.size()));
    return true;
}

// A data line that does not fit is counted; once one fits again together with a line that
// tells how many were lost, both are recorded (the gap line is this program's choice).
void PanelModel::appendDataLine(const std::u16string& line) {
    const int needed = 1 + static_cast<int>(line.size());
    if (logLength_ + needed <= LogCapacity) {
        if (leftOut_ == 0) {
            appendLine(line);
            return;
        }
        const std::u16string gap = gapLine();
        if (logLength_ + 1 + static_cast<int>(gap.size()) + needed <= LogCapacity) {
            appendLine(gap);
            appendLine(line);
            leftOut_ = 0;
            return;
        }
    }
    ++leftOut_;
}

// The first lines selected from the start and deleted; the line after them stays. Once the
// edit is over, lines left out of a full log are told of at once, if that line fits now.
void PanelModel::deleteLines(int count) {
    const std::size_t before = seen_.log.size();
    if (count >= static_cast<int>(before))
        seen_.log = {u""};
    else if (count > 0)
        seen_.log.erase(seen_.log.begin(), seen_.log.begin() + count);
    logChanged(before, 0);
    if (count > 0 && leftOut_ > 0 && appendLine(gapLine()))
        leftOut_ = 0;
}

std::u16string PanelModel::gapLine() const {
    return timeOfDay() + u"   " + decimal(leftOut_) +
           u" data line(s) not recorded while the log was full";
}

// Pasting keeps to the capacity: what does not fit is cut off.
void PanelModel::paste(int characters) {
    const std::size_t before = seen_.log.size();
    const int room = std::max(LogCapacity - logLength_, 0);
    const std::u16string text = PastedText(std::min(characters, room));
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find(u'\n', from);
        seen_.log.back().append(text, from, end == std::u16string::npos ? end : end - from);
        if (end == std::u16string::npos)
            break;
        seen_.log.emplace_back();
        from = end + 1;
    }
    logChanged(before, before - 1);
}

std::u16string PanelModel::status() const {
    if (portError_)
        return *portError_;
    if (leftOut_ > 0)
        return u"Log full: " + decimal(leftOut_) +
               u" data line(s) not recorded. Delete some of the log to resume recording.";
    if (callFailure_)
        return *callFailure_;
    const std::u16string& way = simulated_ ? SimulatedWay : DeviceWay;
    // A closed window's timers have ended, the sleep timer's with them.
    return sleep_.running() && !seen_.closed ? sleepTimeLeft() + u" · " + way : way;
}

// While the sleep timer runs: the minute of the day it switches off, and the minutes left
// counted up (this program's words).
std::u16string PanelModel::sleepTimeLeft() const {
    constexpr std::int64_t MsPerMinute = 60'000;
    const std::int64_t minuteOfDay = (StartSecond * 1000 + sleep_.due) / MsPerMinute % (24 * 60);
    const std::int64_t minutesLeft = (sleep_.due - now_ + MsPerMinute - 1) / MsPerMinute;
    const auto two = [](std::int64_t n) {
        return std::u16string{static_cast<char16_t>(u'0' + n / 10),
                              static_cast<char16_t>(u'0' + n % 10)};
    };
    return u"switches off at " + two(minuteOfDay / 60) + timeSeparator(locale_) +
           two(minuteOfDay % 60) + u", in " + decimal(minutesLeft) + u" min";
}

// The loop idle: to each moment a timer falls due, in turn. Timers due at the same moment tick
// in the order the window creates them (the monitor, the sleep timer, the scan); once the
// sleep timer has closed the window, nothing due at the same moment runs.
void PanelModel::advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    while (!seen_.closed) {
        std::int64_t next = end + 1;
        for (const Timer* t : {&monitor_, &sleep_, &scan_, &sweep_})
            if (t->running())
                next = std::min(next, t->due);
        if (next > end)
            break;
        if (!quietMonitorTicks(next, end))
            busy(next - now_);
    }
    if (!seen_.closed)
        now_ = end;
}

// Monitor ticks that change nothing a user or the receiver could tell (the same byte read
// again and shown already, or the same rejected text shown already as the port box's error),
// up to the next moment another timer falls due, taken at once. Says whether there were any.
bool PanelModel::quietMonitorTicks(std::int64_t next, std::int64_t end) {
    if (!monitor_.running() || monitor_.due != next)
        return false;
    std::int64_t last = end;
    for (const Timer* t : {&sleep_, &scan_, &sweep_})
        if (t->running())
            last = std::min(last, t->due - 1);
    if (last < next)
        return false;
    const std::int64_t ticks = (last - next) / monitor_.interval + 1;
    if (const auto port = ReferenceStrToInt(portText_)) {
        if (unplugged_ && !simulated_)
            return false; // the next read meets the loss
        const int value = peek(*port);
        if (portError_ || decimal(value) != seen_.display)
            return false;
        trace_.read(*port & 0xFFFF, value, static_cast<long>(ticks));
        recording_.read(*port, value, next, ticks);
    } else if (portError_ != rejection()) {
        return false;
    }
    now_ = next + (ticks - 1) * monitor_.interval;
    monitor_.due = now_ + monitor_.interval;
    return true;
}

// The loop busy for a while: at its end each timer that fell due meanwhile ticks once, in the
// order of its due time, then of creation; the next tick keeps to its original schedule.
void PanelModel::busy(std::int64_t ms) {
    now_ += ms;
    std::vector<Timer*> due;
    for (Timer* t : {&monitor_, &sleep_, &scan_, &sweep_})
        if (t->running() && t->due <= now_)
            due.push_back(t);
    std::sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) {
        return std::pair(a->due, a->order) < std::pair(b->due, b->order);
    });
    for (Timer* t : due) {
        // A handler before it may have stopped or restarted it, or closed the window.
        if (seen_.closed || !t->running() || t->due > now_)
            continue;
        t->due += (now_ - t->due) / t->interval * t->interval + t->interval;
        fire(*t);
    }
}
