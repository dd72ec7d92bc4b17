// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelActions.h"

#include "PanelObservation.h"

#include <algorithm>
#include <sstream>

namespace {

// Reads bytes in turn; past the end, zeros.
class ByteReader {
public:
    // Keeps only the pointer, so the bytes must outlive the reader.
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    // The zeros let an action cut off by the end of the input still be filled in completely.
    int next() { return at_ < size_ ? data_[at_++] : 0; }
    int next16() { return next() | next() << 8; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

std::u16string typed(ByteReader& in, const char16_t* alphabet, std::size_t letters) {
    std::u16string text;
    // Zero to seven letters, with one more byte read for each: a length byte of 10 gives two
    // letters.
    const int length = in.next() % 8;
    for (int i = 0; i < length; ++i)
        text += alphabet[in.next() % letters];
    return text;
}

// Mostly the monitor's own pace, sometimes a scan step's, now and then up to 70 seconds.
int milliseconds(ByteReader& in) {
    // The first byte picks the scale: below 160 it gives 0 to 11 ms, from 160 to 239 it gives 0 to
    // 1975 ms in steps of 25 (200 gives 1000), and the last 16 values read two more bytes for the
    // long range.
    const int choice = in.next();
    if (choice < 160)
        return choice % 12;
    if (choice < 240)
        return (choice - 160) * 25;
    // Multiplied in 64 bits because 65535 times 70000 is about 4.6 billion, more than a 32-bit int
    // holds.
    return static_cast<int>(std::int64_t{in.next16()} * 70'000 / 65'535);
}

const char16_t PortLetters[] = u"0123456789xX$abcdefAF -+";
// Beyond what the spin edit accepts: letters, blanks and both decimal separators.
const char16_t SpinLetters[] = u"0123456789+-.,a $";
const char16_t DisplayLetters[] = u"0123456789 a-";
const char16_t StationLetters[] = u" ХитFMКлассикЕвропа+";

template <std::size_t N> std::u16string typed(ByteReader& in, const char16_t (&alphabet)[N]) {
    // N counts the literal's closing zero, which must not be drawn as a letter.
    return typed(in, alphabet, N - 1);
}

// Whole station names now and then, so that Enter meets a name of the list.
const char16_t* const StationNames[] = {u"Хит FM", u"Мелодия", u"Классик", u"Русское", u"Европа+"};
// A user's names: any script, and markup that must stay plain text.
const char16_t NameLetters[] = u"аЯbZ<>&/+ё";

// One to five stations, each name made unique by its place; the codes anywhere in 0 to 255.
std::vector<RunStation> userStations(ByteReader& in) {
    std::vector<RunStation> stations;
    for (int count = 1 + in.next() % 5, place = 1; place <= count; ++place) {
        // One digit is enough because there are at most five places. It always stands second in
        // the name, so two names differ even when the letters after it are the same or missing.
        const std::u16string digits = std::u16string(1, static_cast<char16_t>(u'0' + place));
        // The braces evaluate left to right, so the name's bytes are always read before the
        // code's.
        stations.push_back({u"№" + digits + typed(in, NameLetters), in.next()});
    }
    return stations;
}

} // namespace

// DecodeRun assumes five entries when a run brings no stations of its own, and StationNames
// repeats these names, so the three have to change together.
std::vector<RunStation> BuiltInStations() {
    return {
        {u"Хит FM", 10}, {u"Мелодия", 23}, {u"Классик", 58}, {u"Русское", 94}, {u"Европа+", 204}};
}

// A kind not listed here counts as on the panel, so a new kind that acts from elsewhere has to be
// added to the list.
bool OnThePanel(PanelAction::Kind kind) {
    switch (kind) {
    case PanelAction::Advance:
    case PanelAction::Busy:
    case PanelAction::Unplug:
    case PanelAction::Remote:
    case PanelAction::SliderSet: // assistive technology
    case PanelAction::Wheel:     // scrolls under the pointer, active or not
    case PanelAction::ListWheel:
    case PanelAction::Close:
    case PanelAction::NoticeKey:
    case PanelAction::ErrorBoxes:
    case PanelAction::TraceTrigger: // the trace window's own
    case PanelAction::TraceFollow:
        return false;
    default:
        return true;
    }
}

std::u16string PastedText(int characters) {
    std::u16string text(static_cast<std::size_t>(std::max(characters, 0)), u'x');
    // Each line is 40 letters and a newline, and the newlines count towards the total: 100
    // characters have them at 40 and 81, leaving 18 letters at the end. A negative count gives an
    // empty text.
    for (std::size_t i = 40; i < text.size(); i += 41)
        text[i] = u'\n';
    return text;
}

// Turns any bytes into a run, so a fuzzer's input is never rejected; empty input gives the first
// locale and no actions. Each value takes its bytes from where the last one stopped, so adding,
// dropping or moving a read changes what all later bytes of a stored input mean.
PanelRun DecodeRun(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    PanelRun run;
    // The locale's byte says too whether the user keeps a station list of their own (1) and
    // whether their settings name a carrier pin (2); most runs have neither (4 to 7).
    const int start = in.next();
    run.locale = start % static_cast<int>(RunLocale::Count);
    // The remainder picks the locale and the quotient the files. With two locales, byte 7 gives
    // locale 1 and files 3, which means both a station list and a carrier.
    const int files = start / static_cast<int>(RunLocale::Count) % 8;
    if (files == 1 || files == 3)
        run.stations = userStations(in);
    if (files == 2 || files == 3) {
        static const int statusPins[] = {10, 11, 12, 13, 15};
        // The braces fix the order here too: first the byte for the pin, then the one for the
        // level, where an even byte means high.
        run.carrier = RunCarrier{statusPins[in.next() % 5], in.next() % 2 == 0};
    }
    // Never zero, since userStations returns at least one station, so it can serve as the divisor
    // for the station indexes below.
    const int stationCount = run.stations.empty() ? 5 : static_cast<int>(run.stations.size());
    // Each pass reads at least the byte for the kind, so the loop ends with the input.
    while (!in.done()) {
        PanelAction action;
        // The enum's order is part of the input format: a kind inserted or moved gives stored
        // inputs another meaning.
        action.kind = static_cast<PanelAction::Kind>(in.next() % PanelAction::KindCount);
        switch (action.kind) {
        case PanelAction::SliderKey:
            // Controls are numbered from 1, as in the names that Describe prints; indexes into
            // lists start at 0.
            action.a = 1 + in.next() % 2;
            action.b = in.next() % SliderKeyCount;
            break;
        case PanelAction::SliderSet:
            action.a = 1 + in.next() % 2;
            // Gives -20 to 519, so negative positions are tried as well.
            action.b = in.next16() % 540 - 20;
            break;
        case PanelAction::Click:
        case PanelAction::Shortcut:
            action.a = 1 + in.next() % 8;
            break;
        case PanelAction::HoldArrow:
            action.a = in.next() % 2;
            action.b = in.next() % 8;
            break;
        case PanelAction::Check:
            action.a = 1 + in.next() % 2;
            break;
        case PanelAction::TypePort:
            action.text = typed(in, PortLetters);
            break;
        case PanelAction::TypeSpin:
            action.text = typed(in, SpinLetters);
            break;
        case PanelAction::TypeDisplay:
            action.text = typed(in, DisplayLetters);
            break;
        case PanelAction::TypeStation: {
            const int choice = in.next();
            // Half of the byte values spell out letters; the rest pick a whole name, so 130 gives
            // the first one.
            action.text = choice < 128 ? typed(in, StationLetters) : StationNames[choice % 5];
            action.b = in.next() % 2;
            break;
        }
        case PanelAction::SpinKey:
        case PanelAction::StationKey:
        case PanelAction::SpinArrow:
            action.a = in.next() % 2;
            break;
        case PanelAction::Tab:
            // Shift is held for one byte value in four.
            action.b = in.next() % 4 == 0;
            break;
        case PanelAction::FillLog:
            // The third byte adds up to 65280, so a fill can reach 130815 characters, beyond what
            // 16 bits count.
            action.a = in.next16() + in.next() * 256;
            break;
        case PanelAction::Advance:
        case PanelAction::Busy:
            action.a = milliseconds(in);
            break;
        case PanelAction::Drag:
            action.a = 1 + in.next() % 2;
            // One to four points, each from -20 to 235, so a drag can also pass left of x 0.
            for (int points = 1 + in.next() % 4; points > 0; --points)
                action.points.push_back(in.next() - 20);
            break;
        case PanelAction::StationClick:
            action.a = in.next() % stationCount;
            break;
        case PanelAction::SliderClick:
        case PanelAction::HoldChannel:
            action.a = 1 + in.next() % 2;
            action.b = in.next() - 20;
            // Only a hold reads a byte for repeats; a plain click leaves it in the input for the
            // next action.
            if (action.kind == PanelAction::HoldChannel)
                action.repeats = in.next() % 8;
            break;
        case PanelAction::Wheel:
        case PanelAction::ListWheel:
            action.a = 1 + in.next() % 2;
            // From -3 to 3; 0 is possible and stands for a wheel action with no notches.
            action.b = in.next() % 7 - 3;
            break;
        case PanelAction::PortPick:
            action.a = in.next() % 3;
            break;
        case PanelAction::DeleteLines:
            action.a = in.next() % 16;
            break;
        case PanelAction::Remote:
            action.a = in.next() % RemoteCallCount;
            // A tune takes any code from 0 to 255 and a station call an index within the list. The
            // other calls use up a byte here as well, though Describe does not print it.
            action.b = action.a == CallTune ? in.next() : in.next() % stationCount;
            break;
        case PanelAction::NoticeKey:
            action.a = in.next() % 2;
            break;
        case PanelAction::ErrorBoxes:
            action.a = milliseconds(in);
            action.b = in.next() % 2;
            break;
        case PanelAction::StationMenu:
            action.a = in.next() % StationMenuItemCount;
            // The items differ in how much they read: the search takes a byte for Enter or Escape,
            // saving and renaming take a name, and the rest take nothing more.
            if (action.a == FindStations)
                action.b = in.next() % 2;
            if (action.a == SaveCode || action.a == Rename)
                action.text = typed(in, NameLetters);
            break;
        case PanelAction::TraceTrigger:
            action.a = in.next() % 8;
            action.b = in.next() % TriggerEdgeCount;
            break;
        case PanelAction::Close:
            // Rarely: nothing happens after it.
            if (in.next() % 8 != 0)
                action.kind = PanelAction::Tab;
            break;
        // Kinds without parameters, such as Unplug and TraceFollow, read nothing beyond their kind
        // byte.
        default:
            break;
        }
        run.actions.push_back(action);
    }
    return run;
}

namespace {

// Takes each char16_t as a whole character, which holds for all the alphabets and station names
// above.
std::string utf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Shifts bind tighter than the bitwise or, so this is the lead byte with the top bits:
            // Х (U+0425) becomes D0 A5.
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three bytes from U+0800 on: № (U+2116) becomes E2 84 96.
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

// Words one action for a report. Several fields index the tables here without a check, so an
// action built by hand must keep to the ranges that DecodeRun produces.
std::string Describe(const PanelAction& action) {
    static const char* const names[] = {
        "slider key",   "slider set",   "click",         "check",         "type port",
        "type spin",    "spin key",     "station key",   "tab",           "clear log",
        "fill log",     "advance",      "drag",          "click station", "type display",
        "type station", "spin arrow",   "slider click",  "wheel",         "pick port",
        "close",        "delete lines", "busy",          "remote",        "shortcut",
        "hold arrow",   "hold channel", "unplug",        "notice key",    "error boxes",
        "station menu", "list wheel",   "trace trigger", "trace follow"};
    // Catches a missing or extra name but not a swapped one: the names must also stand in the
    // enum's order.
    static_assert(std::size(names) == PanelAction::KindCount);
    static const char* const calls[] = {"Play",    "Pause",    "PlayPause", "Stop",
                                        "Next",    "Previous", "power on",  "power off",
                                        "mute on", "mute off", "tune",      "station"};
    // Indexed by b of a slider key, so it needs SliderKeyCount entries in the order of that enum.
    static const char* const keys[] = {"Right", "Left", "PageUp", "PageDown", "Home", "End"};
    std::ostringstream out;
    out << names[action.kind];
    switch (action.kind) {
    case PanelAction::SliderKey:
        out << " TrackBar" << action.a << ' ' << keys[action.b];
        break;
    case PanelAction::SliderSet:
        out << " TrackBar" << action.a << " to " << action.b;
        break;
    case PanelAction::Click:
    case PanelAction::Shortcut:
        out << " SpeedButton" << action.a << (action.b ? " with Shift" : "");
        break;
    case PanelAction::HoldArrow:
        out << (action.a ? " Up" : " Down") << " for " << action.b << " repeats";
        break;
    case PanelAction::Check:
        out << " CheckBox" << action.a;
        break;
    case PanelAction::TypePort:
    case PanelAction::TypeSpin:
    case PanelAction::TypeDisplay:
        // The quotes make blanks and an empty text visible.
        out << " \"" << utf8(action.text) << '"';
        break;
    case PanelAction::TypeStation:
        out << " \"" << utf8(action.text) << '"' << (action.b ? " and Enter" : "");
        break;
    case PanelAction::SpinKey:
    case PanelAction::SpinArrow:
        out << (action.a ? " Up" : " Down");
        break;
    case PanelAction::StationKey:
        // The other way round from the spin edit's keys: here a set flag means Down.
        out << (action.a ? " Down" : " Up");
        break;
    case PanelAction::Tab:
        out << (action.b ? " with Shift" : "");
        break;
    case PanelAction::FillLog:
        out << ' ' << action.a << " characters";
        break;
    case PanelAction::Advance:
    case PanelAction::Busy:
        out << ' ' << action.a << " ms";
        break;
    case PanelAction::Drag:
        out << " TrackBar" << action.a << " through x";
        for (int x : action.points)
            out << ' ' << x;
        break;
    case PanelAction::SliderClick:
        out << " TrackBar" << action.a << " at x " << action.b;
        break;
    case PanelAction::HoldChannel:
        out << " TrackBar" << action.a << " at x " << action.b << " for " << action.repeats
            << " repeats";
        break;
    case PanelAction::Wheel:
        out << " TrackBar" << action.a << " by " << action.b;
        break;
    case PanelAction::ListWheel:
        out << " ComboBox" << action.a << " by " << action.b;
        break;
    case PanelAction::StationClick:
    case PanelAction::PortPick:
    case PanelAction::DeleteLines:
        out << ' ' << action.a;
        break;
    case PanelAction::NoticeKey:
        out << (action.a ? " Escape" : " Enter");
        break;
    case PanelAction::ErrorBoxes:
        out << ' ' << action.a << " ms each, closed with " << (action.b ? "Escape" : "Enter");
        break;
    case PanelAction::StationMenu: {
        // Indexed by the menu item, so a new item needs its words here at the same position.
        static const char* const items[] = {"save code as", "rename to", "remove",
                                            "move up",      "move down", "undo remove",
                                            "find stations"};
        out << ' ' << items[action.a];
        if (action.a == FindStations)
            out << (action.b ? ", then Enter" : ", then Escape");
        if (action.a == SaveCode || action.a == Rename)
            out << " \"" << utf8(action.text) << '"';
        break;
    }
    case PanelAction::TraceTrigger: {
        static const char* const edges[] = {"none", "rising", "falling", "either"};
        out << " lane " << action.a << ' ' << edges[action.b];
        break;
    }
    case PanelAction::Remote:
        out << ' ' << calls[action.a];
        // Only these two calls use b, as a code for the tune and as a list index for the station.
        if (action.a == CallTune || action.a == CallStation)
            out << ' ' << action.b;
        break;
    default:
        break;
    }
    return out.str();
}

// Writes one indented line for each part of the run, every line ending in a newline. Stations and
// carrier appear only if the run sets them.
std::string Describe(const PanelRun& run) {
    // Indexed by run.locale, so a new RunLocale needs a name here in the same position.
    static const char* const locales[] = {"C", "Finnish"};
    std::string text = "  locale " + std::string(locales[run.locale]) + "\n";
    for (const RunStation& station : run.stations)
        text += "  station " + std::to_string(station.code) + ' ' + utf8(station.name) + "\n";
    if (run.carrier)
        text += "  carrier = pin " + std::to_string(run.carrier->pin) +
                (run.carrier->high ? " high\n" : " low\n");
    // The lines carry no numbers; the step in CheckAgainstModel's message counts them from 1.
    for (const PanelAction& action : run.actions)
        text += "  " + Describe(action) + "\n";
    return text;
}
