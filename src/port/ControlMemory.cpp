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

// One line, as the wiring page writes a control byte: "0x0B".
std::string lineFor(std::uint8_t lines) {
    char text[8];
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

std::optional<std::uint8_t> parse(const std::string& text) {
    if (text.size() != 5 || text.compare(0, 2, "0x") != 0 || text[4] != '\n')
        return std::nullopt;
    const int high = hexDigit(text[2]);
    const int low = hexDigit(text[3]);
    if (high < 0 || low < 0)
        return std::nullopt;
    const auto byte = static_cast<std::uint8_t>(high * 16 + low);
    if ((byte & ~ControlLines) != 0)
        return std::nullopt;
    return byte;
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
    : calls_(&calls), folder_(StateFolder(calls)) {
    if (!folder_.empty())
        file_ = folder_ + "/" + StateFileName(devicePath);
}

std::optional<std::uint8_t> ControlMemory::recall() const {
    if (file_.empty())
        return std::nullopt;
    std::string text;
    if (const int rc = calls_->readFile(file_.c_str(), text); rc == -ENOENT)
        return std::nullopt;
    else if (rc < 0) {
        Remark(Format(Translate("io", "%1 could not be read (%2), so the receiver keeps the "
                                      "control byte the kernel set when the port was claimed. Make "
                                      "it readable, or delete it."),
                      {file_, std::strerror(-rc)}));
        return std::nullopt;
    }
    const auto lines = parse(text);
    if (!lines)
        Remark(Format(Translate("io", "%1, line 1: not a control byte this program wrote (one "
                                      "line such as 0x0B), so it is ignored and the receiver "
                                      "keeps the control byte the kernel set when the port was "
                                      "claimed. The next press of Power or MUTE replaces it."),
                      {file_}));
    return lines;
}

void ControlMemory::keep(std::uint8_t lines) {
    if (calls_ == nullptr)
        return;
    if (folder_.empty()) {
        sayOnce(Translate("io", "neither XDG_STATE_HOME nor HOME names an absolute folder"));
    } else if (const int rc = makeFolder(folder_); rc < 0) {
        sayOnce(Format("%1: %2", {folder_, std::strerror(-rc)}));
    } else if (const int replaced =
                   calls_->replaceFile(file_.c_str(), lineFor(lines & ControlLines));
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
    Remark(Format(Translate("io", "The receiver's control byte could not be kept for the next "
                                  "start (%1), so that start will leave the port as the kernel "
                                  "sets it. Check that the folder can be written; the panel "
                                  "works on meanwhile."),
                  {reason}));
}

} // namespace io
