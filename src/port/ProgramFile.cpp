// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFile.h"

#include "SystemCalls.h"
#include "Text.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace io {
namespace {

// Decides whether the running program's file could be changed by anyone but root, and words the
// refusal if so. ProgramFileFault takes the facts of the running file, checks its owner and mode,
// confirms that the kernel's path still names that same file, then has folderFault check each
// folder up to the root; the first fault found ends the search. ThisProgram reduces the same
// answer to a yes or no beside the path.
constexpr mode_t WritableByOthers = S_IWGRP | S_IWOTH;

std::string octal(mode_t mode) {
    char text[8];
    // The mask drops the file type bits: 0100755 gives "0755". At most four digits remain, so the
    // buffer has room to spare.
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

std::string refused(const std::string& why) {
    return Format(Translate("io", "Direct port access was refused: %1"), {why});
}

// The sticky bit earns no exception: a folder with mode 1777 still has both write bits and fails,
// as does 0775 for its group bit alone.
bool onlyRootCanChange(const FileFacts& facts) {
    return facts.owner == 0 && (facts.mode & WritableByOthers) == 0;
}

std::string replaced(const std::string& file) {
    return refused(
        Format(Translate("io", "%1 is no longer the file the program was started from."), {file}));
}

std::optional<std::string> folderFault(SystemCalls& calls, const std::string& file,
                                       const std::string& folder) {
    FileFacts facts;
    // The calls return minus errno, so the sign is turned back before strerror.
    if (const int rc = calls.pathFacts(folder.c_str(), facts); rc < 0)
        return refused(Format(Translate("io", "the folder %1 could not be examined (%2)."),
                              {folder, std::strerror(-rc)}));
    // The kernel's name for the file has no links in it; one there now was put since.
    if (!S_ISDIR(facts.mode))
        return replaced(file);
    if (onlyRootCanChange(facts))
        return std::nullopt;
    return refused(Format(Translate("io", "%1 lies in the folder %2, which users other than root "
                                          "can change (owner %3, mode %4), so the file could be "
                                          "replaced there."),
                          {file, folder, std::to_string(facts.owner), octal(facts.mode)}));
}

} // namespace

std::optional<std::string> ProgramFileFault(SystemCalls& calls) {
    std::string path;
    FileFacts running;
    if (const int rc = calls.programFile(path, running); rc < 0)
        return refused(Format(Translate("io", "the program's own file could not be examined (%1)."),
                              {std::strerror(-rc)}));
    if (running.owner != 0)
        return refused(Format(Translate("io", "%1 is owned by user %2, not by root, and its owner "
                                              "could change it and keep the capability."),
                              {path, std::to_string(running.owner)}));
    if ((running.mode & WritableByOthers) != 0)
        return refused(Format(Translate("io", "%1 can be written by users other than root "
                                              "(mode %2)."),
                              {path, octal(running.mode)}));
    // The folders are those of the name the kernel gives, so that name must still be the file.
    FileFacts named;
    // Device and inode together identify a file, so another file put at the same path is caught
    // here. The empty test must come first, since front() on an empty string is undefined.
    if (path.empty() || path.front() != '/' || calls.pathFacts(path.c_str(), named) < 0 ||
        named.device != running.device || named.inode != running.inode)
        return replaced(path);
    // For /usr/bin/prog this visits /usr/bin, /usr and then /. An end of 0 has to stop the loop
    // explicitly: end - 1 would wrap round and search the whole path again, without end.
    for (std::size_t end = path.find_last_of('/'); end != std::string::npos;
         end = end == 0 ? std::string::npos : path.find_last_of('/', end - 1)) {
        const std::string folder = end == 0 ? std::string("/") : path.substr(0, end);
        if (auto fault = folderFault(calls, path, folder))
            return fault;
    }
    return std::nullopt;
}

ProgramPlace ThisProgram(SystemCalls& calls) {
    ProgramPlace program;
    FileFacts facts;
    if (calls.programFile(program.path, facts) < 0)
        program.path = "dorvikel";
    // ProgramFileFault asks for the file again itself, so when the call above failed and fails
    // again this is false, whatever name was put in path.
    program.onlyRootCanChange = !ProgramFileFault(calls);
    return program;
}

} // namespace io
