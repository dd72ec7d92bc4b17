// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeSystemCalls.h"

#include <algorithm>
#include <ctime>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Sleeps as the kernel's claim does: until the time is up, or a signal's handler has run.
int waitForRelease(std::chrono::milliseconds held) {
    // Split because tv_nsec must stay below one second: 1500 ms becomes 1 s and 500000000 ns.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(held);
    const timespec time{seconds.count(), std::chrono::nanoseconds(held - seconds).count()};
    return nanosleep(&time, nullptr) == 0 ? 0 : -errno;
}

// These names are both what `calls` shows and the keys of ioctlResults, so a request not listed
// here is refused under "ioctl " and its decimal number.
std::string requestName(unsigned long request) {
    switch (request) {
    case PPCLAIM:
        return "PPCLAIM";
    case PPRELEASE:
        return "PPRELEASE";
    case PPDATADIR:
        return "PPDATADIR";
    case PPRDATA:
        return "PPRDATA";
    case PPWDATA:
        return "PPWDATA";
    case PPRSTATUS:
        return "PPRSTATUS";
    case PPRCONTROL:
        return "PPRCONTROL";
    case PPWCONTROL:
        return "PPWCONTROL";
    default:
        return "ioctl " + std::to_string(request);
    }
}

} // namespace

int FakeSystemCalls::ioperm(unsigned long from, unsigned long count, bool on) {
    record("ioperm " + std::to_string(from) + " " + std::to_string(count) + " " +
           (on ? "on" : "off"));
    // Matched on the first port exactly: an entry for 888 does not touch a call that starts at
    // 889.
    const auto answer = iopermResultFrom.find(from);
    const int rc = answer != iopermResultFrom.end() ? answer->second : iopermResult;
    // A refused call leaves the ports as they were. A granted one sets or clears its range, 888
    // and 3 covering 888 to 890, and stops at the end of the bitset.
    if (rc == 0)
        for (unsigned long port = from; port < from + count && port < permitted.size(); ++port)
            permitted[port] = on;
    return rc;
}

io::PortBackend& FakeSystemCalls::portInstructions() {
    return instructions;
}

int FakeSystemCalls::open(const char* path, int) {
    record(std::string("open ") + path);
    return openResult;
}

int FakeSystemCalls::ioctl(int, unsigned long request, void* argument) {
    const std::string name = requestName(request);
    auto* byte = static_cast<std::uint8_t*>(argument);
    // Writes are noted with their value, as in "PPWDATA 255". The direction is passed as an int,
    // the registers as a single byte, hence the two ways of reading the argument.
    if (request == PPWDATA || request == PPWCONTROL)
        record(name + " " + std::to_string(*byte));
    else if (request == PPDATADIR)
        record(name + " " + std::to_string(*static_cast<int*>(argument)));
    else
        record(name);
    // Comes after the recording and before the registers: a refused request still shows in `calls`
    // but changes nothing. The key is the bare name, without the value.
    if (const auto refused = ioctlResults.find(name); refused != ioctlResults.end())
        return refused->second;
    switch (request) {
    case PPCLAIM:
        return waitForRelease(otherProgramHoldsFor);
    case PPRDATA:
        *byte = data;
        break;
    case PPWDATA:
        data = *byte;
        break;
    case PPRSTATUS:
        *byte = status;
        break;
    case PPRCONTROL:
        *byte = control;
        break;
    case PPWCONTROL:
        control = *byte;
        break;
    }
    return 0;
}

int FakeSystemCalls::close(int fd) {
    // Only noted. The real socket ends stay open until the destructor, so a test can still read
    // what was sent after the code under test has closed them.
    if (fd == windowEnd)
        record("close window's end");
    else if (fd == serverEnd_)
        record("close server's end");
    else
        record("close " + std::to_string(fd));
    return 0;
}

FakeSystemCalls::~FakeSystemCalls() {
    for (int fd : {windowEnd, serverEnd_})
        if (fd >= 0)
            ::close(fd);
}

int FakeSystemCalls::socketpair(int fds[2]) {
    record("socketpair");
    // SOCK_SEQPACKET keeps message boundaries, so each recv yields one whole request or reply.
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) != 0)
        return -errno;
    windowEnd = fds[0];
    serverEnd_ = fds[1];
    // A request that no test answers fails as a server that has gone, rather than hanging.
    const timeval patience{1, 0};
    ::setsockopt(windowEnd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // When the test plays the server, its requests must be waiting before it starts to read.
    // Shutting only the writing direction then gives it an end of input after the last one, while
    // its replies still reach windowEnd.
    for (const io::PortRequest& request : requestsForServer)
        ::send(windowEnd, &request, sizeof request, 0);
    if (forkResult == 0)
        ::shutdown(windowEnd, SHUT_WR);
    return 0;
}

pid_t FakeSystemCalls::fork() {
    record("fork");
    permittedAtFork = permitted;
    // The ready reply is queued before the window looks for it. A server that does not start has
    // its end shut down, so the window sees the end at once instead of waiting out the one-second
    // timeout. A failed fork does neither.
    if (forkResult > 0 && serverStarts) {
        const io::PortReply ready{io::PortReply::Done, 0};
        ::send(serverEnd_, &ready, sizeof ready, 0);
    }
    if (forkResult > 0 && !serverStarts)
        ::shutdown(serverEnd_, SHUT_RDWR);
    return forkResult;
}

int FakeSystemCalls::settleAsServer(int socket, pid_t) {
    record(socket == serverEnd_ ? "settle as server on its end" : "settle as server");
    return 0;
}

int FakeSystemCalls::dropCapabilities() {
    record("drop capabilities");
    return dropResult;
}

// Throwing keeps the promise never to return without ending the test program; the test has to
// catch Exited.
void FakeSystemCalls::exit(int status) {
    record("exit " + std::to_string(status));
    throw Exited{status};
}

int FakeSystemCalls::waitpid(pid_t child) {
    record("waitpid " + std::to_string(child));
    return child;
}

// Takes what is queued without waiting, so a second call gives only replies sent since the first.
std::vector<io::PortReply> FakeSystemCalls::repliesToWindow() {
    std::vector<io::PortReply> replies;
    io::PortReply reply{};
    while (::recv(windowEnd, &reply, sizeof reply, MSG_DONTWAIT) == sizeof reply)
        replies.push_back(reply);
    return replies;
}

void FakeSystemCalls::replyFromServer(io::PortReply reply) {
    ::send(serverEnd_, &reply, sizeof reply, 0);
}

std::vector<io::PortRequest> FakeSystemCalls::requestsToServer() {
    std::vector<io::PortRequest> requests;
    io::PortRequest request{};
    while (::recv(serverEnd_, &request, sizeof request, MSG_DONTWAIT) == sizeof request)
        requests.push_back(request);
    return requests;
}

int FakeSystemCalls::programFile(std::string& path, io::FileFacts& facts) {
    if (programFileResult < 0)
        return programFileResult;
    path = programPath;
    facts = runningFile;
    return 0;
}

int FakeSystemCalls::pathFacts(const char* path, io::FileFacts& facts) {
    const auto found = paths.find(path);
    if (found == paths.end())
        return -ENOENT;
    facts = found->second;
    return 0;
}

int FakeSystemCalls::listDirectory(const char* path, std::vector<std::string>& names) {
    const std::string folder = std::string(path) + "/";
    bool exists = false;
    for (const auto& [file, contents] : files) {
        if (file.rfind(folder, 0) != 0)
            continue;
        exists = true;
        // The part up to the next slash: below "/a/", both "/a/b/c" and "/a/b/d" give "b", listed
        // once. Without a further slash the length is larger than what remains and substr takes
        // the rest.
        const std::string name =
            file.substr(folder.size(), file.find('/', folder.size()) - folder.size());
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return exists ? 0 : -ENOENT;
}

// Reads are not noted in `calls`; a refusal set for "read" wins over a file that exists.
int FakeSystemCalls::readFile(const char* path, std::string& contents) {
    const std::lock_guard lock(guard_);
    if (const int rc = refusal("read"); rc < 0)
        return rc;
    const auto file = files.find(path);
    if (file == files.end())
        return -ENOENT;
    contents = file->second;
    return 0;
}

// Takes no lock itself: its callers already hold guard_, which is not recursive.
int FakeSystemCalls::refusal(const std::string& operation) const {
    const auto refused = fileResults.find(operation);
    return refused == fileResults.end() ? 0 : refused->second;
}

std::string FakeSystemCalls::environment(const char* name) {
    const std::lock_guard lock(guard_);
    const auto variable = variables.find(name);
    return variable == variables.end() ? std::string() : variable->second;
}

int FakeSystemCalls::makeFolder(const char* path) {
    const std::lock_guard lock(guard_);
    // Pushed directly, since record() would lock guard_ a second time and hang.
    calls.push_back(std::string("mkdir ") + path);
    if (const int rc = refusal("mkdir"); rc < 0)
        return rc;
    if (userFilesOnDisk)
        return io::HostSystemCalls().makeFolder(path);
    const std::string folder(path);
    const auto exists = [&](const std::string& name) {
        if (std::find(folders_.begin(), folders_.end(), name) != folders_.end())
            return true;
        // The added slash keeps "/a/b" from being found through a file in "/a/bc".
        return std::any_of(files.begin(), files.end(),
                           [&](const auto& file) { return file.first.rfind(name + "/", 0) == 0; });
    };
    if (exists(folder))
        return -EEXIST;
    // One level at a time, like mkdir: "/a/b" needs "/a" first, while "/a" has an empty parent,
    // the root, which is taken to exist.
    const std::string parent = folder.substr(0, folder.find_last_of('/'));
    if (!parent.empty() && !exists(parent))
        return -ENOENT;
    folders_.push_back(folder);
    return 0;
}

int FakeSystemCalls::replaceFile(const char* path, const std::string& bytes) {
    const std::lock_guard lock(guard_);
    calls.push_back(std::string("replace ") + path + " " + bytes);
    if (const int rc = refusal("replace"); rc < 0)
        return rc;
    // Checked after the recording and the refusal, so both work the same on disk and in memory.
    if (userFilesOnDisk)
        return io::HostSystemCalls().replaceFile(path, bytes);
    files[path] = bytes;
    return 0;
}

void FakeSystemCalls::record(std::string call) {
    const std::lock_guard lock(guard_);
    calls.push_back(std::move(call));
}
