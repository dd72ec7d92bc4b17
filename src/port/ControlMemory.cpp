// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlMemory.h"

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

constexpr std::uint8_t ControlLines = ParportDevice::ControlLines;

bool absolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

std::string parentOf(const std::string& folder) {
    const auto slash = folder.find_last_of('/');
    return slash == 0 || slash == std::string::npos ? std::string("/") : folder.substr(0, slash);
}

// One line, as the wiring page writes a control byte: "0x0B"; then, when the tuning is kept,
// "data 0xC5" or "data 0xC5 inverted".
std::string textFor(std::uint8_t lines, const std::optional<ControlMemory::Tuning>& tuning) {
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
    return -1;
}

// "0x" and two upper-case hex digits at the start of the text.
std::optional<std::uint8_t> hexByte(std::string_view text) {
    if (text.size() < 4 || text.substr(0, 2) != "0x")
        return std::nullopt;
    const int high = hexDigit(text[2]);
    const int low = hexDigit(text[3]);
    if (high < 0 || low < 0)
        return std::nullopt;
    return static_cast<std::uint8_t>(high * 16 + low);
}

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
    if (line.size() != 4 || !lines || (*lines & ~ControlLines) != 0)
        return std::nullopt;
    return lines;
}

// The file's lines, each with its end; a last line without one is a line too.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end == std::string_view::npos ? text.size() : end + 1));
        text.remove_prefix(lines.back().size());
    }
    return lines;
}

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
    if (lines.size() > 2)
        return 3;
    return kept;
}

} // namespace

std::string StateFolder(SystemCalls& calls) {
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
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || (c == '.' && !name.empty());
        if (c == '/')
            name += '-';
        else if (plain)
            name += static_cast<char>(c);
        else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            name += escaped;
        }
    }
    return name + ".control";
}

ControlMemory::ControlMemory(SystemCalls& calls, const std::string& devicePath)
    : ControlMemory(calls, StateFolder(calls), StateFileName(devicePath)) {}

ControlMemory ControlMemory::ofDirectWay(SystemCalls& calls) {
    ControlMemory memory(calls, StateFolder(calls), DirectWayFileName);
    memory.directWay_ = true;
    return memory;
}

ControlMemory::ControlMemory(SystemCalls& calls, std::string folder, const std::string& fileName)
    : calls_(&calls), folder_(std::move(folder)) {
    if (!folder_.empty())
        file_ = folder_ + "/" + fileName;
}

std::optional<ControlMemory::Kept> ControlMemory::recall() const {
    if (file_.empty())
        return std::nullopt;
    std::string text;
    if (const int rc = calls_->readFile(file_.c_str(), text); rc == -ENOENT)
        return std::nullopt;
    else if (rc < 0) {
        Remark(Format(directWay_
                          ? Translate("io", "%1 could not be read (%2), so \"инв\" starts "
                                            "unchecked and the slider at the byte the port "
                                            "holds. Make it readable, or delete it.")
                          : Translate("io", "%1 could not be read (%2), so the receiver keeps the "
                                            "control byte the kernel set when the port was "
                                            "claimed. Make it readable, or delete it."),
                      {file_, std::strerror(-rc)}));
        return std::nullopt;
    }
    const auto kept = parse(text);
    if (const int* faulty = std::get_if<int>(&kept)) {
        Remark(Format(directWay_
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
                      {file_, std::to_string(*faulty)}));
        return std::nullopt;
    }
    return std::get<ControlMemory::Kept>(kept);
}

void ControlMemory::keep(std::uint8_t lines, std::optional<Tuning> tuning) {
    if (calls_ == nullptr)
        return;
    if (folder_.empty()) {
        sayOnce(Translate("io", "neither XDG_STATE_HOME nor HOME names an absolute folder"));
    } else if (const int rc = makeFolder(folder_); rc < 0) {
        sayOnce(Format("%1: %2", {folder_, std::strerror(-rc)}));
    } else if (const int replaced =
                   calls_->replaceFile(file_.c_str(), textFor(lines & ControlLines, tuning));
               replaced < 0) {
        sayOnce(Format("%1: %2", {file_, std::strerror(-replaced)}));
    }
}

// Made with its missing parents, as mkdir -p does.
int ControlMemory::makeFolder(const std::string& folder) const {
    int rc = calls_->makeFolder(folder.c_str());
    if (rc == -ENOENT && folder != "/") {
        if (const int parent = makeFolder(parentOf(folder)); parent < 0)
            return parent;
        rc = calls_->makeFolder(folder.c_str());
    }
    return rc == -EEXIST ? 0 : rc;
}

void ControlMemory::sayOnce(const std::string& reason) {
    if (failureSaid_)
        return;
    failureSaid_ = true;
    Remark(Format(directWay_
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

} // namespace io
