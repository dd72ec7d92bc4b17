// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlMemory.h"

#include "KeptWrites.h"
#include "ParportDevice.h"
#include "Remarks.h"
#include "SystemCalls.h"
#include "Text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <variant>
#include <vector>

namespace io {
namespace {

// Turns the control lines and the tuning into one or two lines of text and back, and picks the
// file that holds them. keep() formats the text at once and hands the writing to KeptWrites, whose
// thread makes the folder and replaces the file; recall() reads and parses on the caller's thread.
// Copies and queued writes share one Place through a shared_ptr, so a write needs nothing of the
// object that queued it. Place holds SystemCalls by reference only, so the destructor waits for
// the queue before that can go away.
constexpr std::uint8_t ControlLines = ParportDevice::ControlLines;

bool absolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// "/home/u" gives "/home"; "/home" and a name without a slash both give "/", where the recursion
// in makeFolder stops.
std::string parentOf(const std::string& folder) {
    const auto slash = folder.find_last_of('/');
    return slash == 0 || slash == std::string::npos ? std::string("/") : folder.substr(0, slash);
}

// One line, as the wiring page writes a control byte: "0x0B"; then, when the tuning is kept,
// "data 0xC5" or "data 0xC5 inverted".
std::string textFor(std::uint8_t lines, const std::optional<ControlMemory::Tuning>& tuning) {
    // The longest text, "0x0B", a newline, "data 0xC5 inverted" and a newline, takes 24 characters
    // and the closing null, so it fits.
    char text[40];
    if (tuning)
        std::snprintf(text, sizeof text, "0x%02X\ndata 0x%02X%s\n", lines, tuning->data,
                      tuning->inverted ? " inverted" : "");
    else
        std::snprintf(text, sizeof text, "0x%02X\n", lines);
    return text;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Lower-case digits are refused too, because textFor writes with %02X and so in upper case
    // alone.
    return -1;
}

// "0x" and two upper-case hex digits at the start of the text.
std::optional<std::uint8_t> hexByte(std::string_view text) {
    // The length is tested first, so that text[2] and text[3] exist below. What follows the four
    // characters is left to the caller to judge.
    if (text.size() < 4 || text.substr(0, 2) != "0x")
        return std::nullopt;
    const int high = hexDigit(text[2]);
    const int low = hexDigit(text[3]);
    if (high < 0 || low < 0)
        return std::nullopt;
    return static_cast<std::uint8_t>(high * 16 + low);
}

// "data 0xC5 inverted" loses its prefix, then the four characters of the byte, and leaves "
// inverted"; an empty rest means not inverted. Any other rest, even one trailing space, refuses
// the line.
std::optional<ControlMemory::Tuning> parseTuning(std::string_view line) {
    constexpr std::string_view Data = "data ";
    constexpr std::string_view Inverted = " inverted";
    if (line.substr(0, Data.size()) != Data)
        return std::nullopt;
    line.remove_prefix(Data.size());
    const auto byte = hexByte(line);
    if (!byte)
        return std::nullopt;
    line.remove_prefix(4);
    if (!line.empty() && line != Inverted)
        return std::nullopt;
    return ControlMemory::Tuning{*byte, !line.empty()};
}

std::optional<std::uint8_t> parseLines(std::string_view line) {
    const auto lines = hexByte(line);
    // Exactly four characters, and no bit outside the control lines: "0x0B" passes, while "0x1B"
    // has bit 4 set and fails. keep() masks with the same constant, so what it writes always
    // passes here.
    if (line.size() != 4 || !lines || (*lines & ~ControlLines) != 0)
        return std::nullopt;
    return lines;
}

// The file's lines, each with its end; a last line without one is a line too.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // The newline stays on the piece so that unended() can tell a finished line from a cut
        // one. Each pass takes at least one character off the text, so the loop ends.
        lines.push_back(text.substr(0, end == std::string_view::npos ? text.size() : end + 1));
        text.remove_prefix(lines.back().size());
    }
    return lines;
}

// A line without its newline comes back empty, which both parsers refuse; a file cut off in the
// middle of a line is therefore reported, not half used.
std::string_view unended(std::string_view line) {
    return line.ends_with('\n') ? line.substr(0, line.size() - 1) : std::string_view();
}

// What the file keeps, or the number of its first line that is not what this program writes:
// nothing of a file half-understood is used.
std::variant<ControlMemory::Kept, int> parse(std::string_view text) {
    const std::vector<std::string_view> lines = linesOf(text);
    const auto control = lines.empty() ? std::nullopt : parseLines(unended(lines[0]));
    if (!control)
        return 1;
    ControlMemory::Kept kept{*control, std::nullopt};
    if (lines.size() == 1)
        return kept;
    kept.tuning = parseTuning(unended(lines[1]));
    if (!kept.tuning)
        return 2;
    // textFor writes two lines at most, so a third one is a fault even when it is blank.
    if (lines.size() > 2)
        return 3;
    return kept;
}

} // namespace

struct ControlMemory::Place {
    SystemCalls& calls;
    std::string folder;
    std::string file; // under no folder, when none is named: then only the writes' key
    bool directWay;
    bool failureSaid = false;
};

namespace {

// Made with its missing parents, as mkdir -p does.
int makeFolder(SystemCalls& calls, const std::string& folder) {
    // Tries the deepest folder first and climbs only on ENOENT. With just /home/u present,
    // /home/u/.local/state/dorvikel and its parent fail, .local is made, then state and dorvikel
    // succeed on their second try.
    int rc = calls.makeFolder(folder.c_str());
    if (rc == -ENOENT && folder != "/") {
        if (const int parent = makeFolder(calls, parentOf(folder)); parent < 0)
            return parent;
        rc = calls.makeFolder(folder.c_str());
    }
    // A folder that is already there is success: the usual case after the first write, and also
    // when another process makes it between the two tries.
    return rc == -EEXIST ? 0 : rc;
}

// The flag sits in the shared Place, so all copies of one ControlMemory give a single remark
// between them. It is not reset by a later write that succeeds.
void sayOnce(ControlMemory::Place& place, const std::string& reason) {
    if (place.failureSaid)
        return;
    place.failureSaid = true;
    Remark(Format(place.directWay
                      ? Translate("io", "Whether the tuning byte was inverted could not be kept "
                                        "for the next start (%1), so that start shows \"инв\" "
                                        "unchecked. Check that the folder can be written; the "
                                        "panel works on meanwhile.")
                      : Translate("io", "The receiver's control byte could not be kept for the "
                                        "next start (%1), so that start will leave the port as "
                                        "the kernel sets it. Check that the folder can be "
                                        "written; the panel works on meanwhile."),
                  {reason}));
}

// On the writer's thread.
void write(ControlMemory::Place& place, const std::string& text) {
    // Tested before anything touches the disk: without a folder, file is "/" and the name, which
    // would point into the root folder.
    if (place.folder.empty()) {
        sayOnce(place, Translate("io", "neither XDG_STATE_HOME nor HOME names an absolute folder"));
    } else if (const int rc = makeFolder(place.calls, place.folder); rc < 0) {
        sayOnce(place, Format("%1: %2", {place.folder, std::strerror(-rc)}));
    } else if (const int replaced = place.calls.replaceFile(place.file.c_str(), text);
               replaced < 0) {
        sayOnce(place, Format("%1: %2", {place.file, std::strerror(-replaced)}));
    }
}

} // namespace

std::string StateFolder(SystemCalls& calls) {
    // A relative value is passed over as if unset: "state" here falls through to HOME.
    if (const std::string state = calls.environment("XDG_STATE_HOME"); absolute(state))
        return state + "/dorvikel";
    if (const std::string home = calls.environment("HOME"); absolute(home))
        return home + "/.local/state/dorvikel";
    return {};
}

std::string StateFileName(const std::string& devicePath) {
    std::string name;
    const std::size_t from = absolute(devicePath) ? 1 : 0;
    for (std::size_t i = from; i < devicePath.size(); ++i) {
        const auto c = static_cast<unsigned char>(devicePath[i]);
        // A leading "." is escaped, so ".." becomes "%2E." and cannot name the parent folder. "-"
        // is not plain because it stands for "/": "/dev/a-b" gives "dev-a%2Db", apart from
        // "dev-a-b" for "/dev/a/b".
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || (c == '.' && !name.empty());
        if (c == '/')
            name += '-';
        else if (plain)
            name += static_cast<char>(c);
        else {
            // Room for "%", two digits and the null; c is unsigned, so %02X cannot give more than
            // two digits.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            name += escaped;
        }
    }
    return name + ".control";
}

ControlMemory::ControlMemory(SystemCalls& calls, const std::string& devicePath)
    : ControlMemory(calls, StateFolder(calls), StateFileName(devicePath), false) {}

ControlMemory ControlMemory::ofDirectWay(SystemCalls& calls) {
    return {calls, StateFolder(calls), DirectWayFileName, true};
}

ControlMemory::ControlMemory(SystemCalls& calls, const std::string& folder,
                             const std::string& fileName, bool directWay)
    : place_(std::make_shared<Place>(Place{calls, folder, folder + "/" + fileName, directWay})) {}

// A default-made or moved-from object has no place_ and does not wait. Any other copy waits for
// the whole queue, other files' writes included.
ControlMemory::~ControlMemory() {
    if (place_)
        SettleKeptWrites();
}

// Reads the file as it stands on disk: text that keep() has handed over but the writer has not yet
// written is not seen here.
std::optional<ControlMemory::Kept> ControlMemory::recall() const {
    if (!place_ || place_->folder.empty())
        return std::nullopt;
    const std::string& file = place_->file;
    const bool directWay = place_->directWay;
    std::string text;
    // A missing file is the ordinary first start, so it passes without a remark; other errors are
    // said.
    if (const int rc = place_->calls.readFile(file.c_str(), text); rc == -ENOENT)
        return std::nullopt;
    else if (rc < 0) {
        Remark(Format(directWay
                          ? Translate("io", "%1 could not be read (%2), so \"инв\" starts "
                                            "unchecked and the slider at the byte the port "
                                            "holds. Make it readable, or delete it.")
                          : Translate("io", "%1 could not be read (%2), so the receiver keeps the "
                                            "control byte the kernel set when the port was "
                                            "claimed. Make it readable, or delete it."),
                      {file, std::strerror(-rc)}));
        return std::nullopt;
    }
    const auto kept = parse(text);
    if (const int* faulty = std::get_if<int>(&kept)) {
        Remark(Format(directWay
                          ? Translate("io", "%1, line %2: not what this program keeps (a control "
                                            "byte such as 0x0B, then a line such as data 0xC5 "
                                            "inverted), so it is ignored: \"инв\" starts "
                                            "unchecked and the slider at the byte the port "
                                            "holds. The panel's close replaces it.")
                          : Translate("io", "%1, line %2: not what this program keeps (a control "
                                            "byte such as 0x0B, then perhaps a line such as data "
                                            "0xC5 inverted), so it is ignored and the receiver "
                                            "keeps the control byte the kernel set when the port "
                                            "was claimed. The next press of Power or MUTE "
                                            "replaces it."),
                      {file, std::to_string(*faulty)}));
        return std::nullopt;
    }
    return std::get<ControlMemory::Kept>(kept);
}

void ControlMemory::keep(std::uint8_t lines, std::optional<Tuning> tuning) {
    if (!place_)
        return;
    // The text is built now, from the low bits alone (0xCB is kept as 0x0B), and the Place is
    // captured by shared_ptr, so the writer's thread does not touch this object. The file's path
    // is the key under which a newer call replaces one still waiting.
    HandOverWrite(place_->file, [place = place_, text = textFor(lines & ControlLines, tuning)] {
        write(*place, text);
    });
}

} // namespace io
