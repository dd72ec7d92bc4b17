/*
 * Turns arbitrary bytes into user actions and actions into readable text. Each action takes one
 * byte for its kind and then as many as that kind needs, so a change in how many bytes a kind
 * reads shifts the meaning of everything after it. Remainders and offsets bring the operands into
 * the ranges that the driver and the model index with, or just past a control's range where its
 * clamping is to be tried.
 */
#include "PanelActions.h"

#include <sstream>

namespace {

// Reads bytes in turn; past the end, zeros.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    // Zeros past the end let a cut-off action complete: the single byte 0 decodes as a slider key
    // with a = 1 and b = 0, Right on TrackBar1.
    int next() { return at_ < size_ ? data_[at_++] : 0; }
    int next16() { return next() | next() << 8; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

std::u16string typed(ByteReader& in, const char16_t* alphabet, std::size_t letters) {
    std::u16string text;
    // At most 7 characters; an empty text is possible and leaves the field's content as it was.
    const int length = in.next() % 8;
    for (int i = 0; i < length; ++i)
        text += alphabet[in.next() % letters];
    return text;
}

// Mostly the monitor's own pace, sometimes a scan step's, now and then up to 70 seconds.
int milliseconds(ByteReader& in) {
    const int choice = in.next();
    // 0 to 11 ms for 160 of the 256 byte values, then 0 to 1975 ms in steps of 25 for the next 80.
    if (choice < 160)
        return choice % 12;
    if (choice < 240)
        return (choice - 160) * 25;
    // 65'535 maps to exactly 70'000, past a one-minute sleep delay. The product can exceed 32
    // bits, hence the 64-bit factor.
    return static_cast<int>(std::int64_t{in.next16()} * 70'000 / 65'535);
}

const char16_t PortLetters[] = u"0123456789xX$abcdefAF -+";
const char16_t SpinLetters[] = u"0123456789+-.";

} // namespace

std::u16string PastedText(int characters) {
    std::u16string text;
    // A break after every 40 letters: 100 characters give lines of 40, 40 and 18.
    for (int i = 0; i < characters; ++i)
        text += i % 41 == 40 ? u'\n' : u'x';
    return text;
}

std::vector<PanelAction> DecodeActions(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    std::vector<PanelAction> actions;
    // Every round reads at least the kind's byte, so the loop ends.
    while (!in.done()) {
        PanelAction action;
        action.kind = static_cast<PanelAction::Kind>(in.next() % PanelAction::KindCount);
        switch (action.kind) {
        case PanelAction::SliderKey:
            action.a = 1 + in.next() % 2;
            action.b = in.next() % SliderKeyCount;
            break;
        case PanelAction::SliderSet:
            action.a = 1 + in.next() % 2;
            // -20 to 519, which goes past both ends of either slider's range.
            action.b = in.next16() % 540 - 20;
            break;
        case PanelAction::Click:
            action.a = 1 + in.next() % 8;
            break;
        case PanelAction::Check:
            action.a = 1 + in.next() % 2;
            break;
        case PanelAction::TypePort:
            // The array's size in 2-byte units less the terminating zero, 50 / 2 - 1 = 24 letters,
            // so no zero is ever typed.
            action.text = typed(in, PortLetters, sizeof PortLetters / 2 - 1);
            break;
        case PanelAction::TypeSpin:
            action.text = typed(in, SpinLetters, sizeof SpinLetters / 2 - 1);
            break;
        case PanelAction::SpinKey:
        case PanelAction::StationKey:
            action.a = in.next() % 2;
            break;
        case PanelAction::FillLog:
            // Up to 65'535 + 255 * 256 = 130'815 characters, enough to overfill the log in one
            // step.
            action.a = in.next16() + in.next() * 256;
            break;
        case PanelAction::Advance:
            action.a = milliseconds(in);
            break;
        case PanelAction::Drag:
            action.a = 1 + in.next() % 2;
            // One to four points, never none: the driver releases the button at the last one.
            for (int points = 1 + in.next() % 4; points > 0; --points)
                action.points.push_back(in.next() - 20);
            break;
        case PanelAction::StationClick:
            action.a = in.next() % 5;
            break;
        default:
            break;
        }
        actions.push_back(action);
    }
    return actions;
}

std::string Describe(const PanelAction& action) {
    // Indexed by the kind, so the order must follow the enum's.
    static const char* const names[] = {"slider key", "slider set",   "click",    "check",
                                        "type port",  "type spin",    "spin key", "station key",
                                        "tab",        "clear log",    "fill log", "advance",
                                        "drag",       "click station"};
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
        out << " SpeedButton" << action.a;
        break;
    case PanelAction::Check:
        out << " CheckBox" << action.a;
        break;
    case PanelAction::TypePort:
    case PanelAction::TypeSpin:
        // Narrowed character by character, which keeps the text intact because the decoder's
        // alphabets are ASCII.
        out << " \"" << std::string(action.text.begin(), action.text.end()) << '"';
        break;
    case PanelAction::SpinKey:
        out << (action.a ? " Up" : " Down");
        break;
    case PanelAction::StationKey:
        out << (action.a ? " Down" : " Up");
        break;
    case PanelAction::FillLog:
        out << ' ' << action.a << " characters";
        break;
    case PanelAction::Advance:
        out << ' ' << action.a << " ms";
        break;
    case PanelAction::Drag:
        // The pixels, not the resolved positions, so an action can be described before it is
        // resolved.
        out << " TrackBar" << action.a << " through x";
        for (int x : action.points)
            out << ' ' << x;
        break;
    case PanelAction::StationClick:
        out << ' ' << action.a;
        break;
    default:
        break;
    }
    return out.str();
}

std::string Describe(const std::vector<PanelAction>& actions) {
    std::string text;
    for (const PanelAction& action : actions)
        text += "  " + Describe(action) + "\n";
    return text;
}
