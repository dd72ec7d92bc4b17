// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortServer.h"
#include "RecordingPort.h"
#include "SystemCalls.h"

#include <bitset>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <vector>

// System calls answered by the test: each call is recorded by name, refused with the errno
// the test sets, or else carried out on three registers standing in for a ppdev device. The
// port server's socket pair is real; its fork is not: the test chooses which side to play.
// The calls may come from the kept lines' writer too: a test reads what they did once
// io::SettleKeptWrites() has returned.
class FakeSystemCalls : public io::SystemCalls {
public:
    ~FakeSystemCalls() override;

    static constexpr int DeviceFd = 7;

    int iopermResult = -ENOSYS;
    std::map<unsigned long, int> iopermResultFrom; // by the first port asked for; absent: above
    // The ports this process holds after the ioperm calls that succeeded, as the kernel keeps them.
    std::bitset<65536> permitted;
    std::bitset<65536> permittedAtFork; // what the port server inherits
    // The port instructions, which a test must never run on this machine's ports.
    RecordingPort instructions;
    int openResult = -ENOENT;
    std::map<std::string, int> ioctlResults; // by request name; absent: success

    // Another program's claim of the device. As the kernel does, PPCLAIM then sleeps until that
    // program lets go, or fails with EINTR when a signal interrupts the sleep; it never says
    // EBUSY.
    std::chrono::milliseconds otherProgramHoldsFor{0};
    static constexpr std::chrono::hours HeldForever{1};

    std::uint8_t data = 0;
    std::uint8_t status = 0;
    std::uint8_t control = 0;
    std::vector<std::string> calls;

    // The fork: a child's pid plays the window's side, with a server that says it is ready
    // unless serverStarts is false; 0 plays the server's side, which answers the requests
    // queued for it and ends, in exit, by throwing Exited.
    pid_t forkResult = 4242;
    bool serverStarts = true;
    int dropResult = 0;
    std::vector<io::PortRequest> requestsForServer;
    struct Exited {
        int status;
    };
    int windowEnd = -1; // the window's side of the real socket pair
    std::vector<io::PortReply> repliesToWindow();
    // The window's side as the server sees it: a reply queued for its next request, and the
    // requests that reached the server.
    void replyFromServer(io::PortReply reply);
    std::vector<io::PortRequest> requestsToServer();

    int ioperm(unsigned long from, unsigned long count, bool on) override;
    int open(const char* path, int flags) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    int close(int fd) override;
    io::PortBackend& portInstructions() override;
    int socketpair(int fds[2]) override;
    pid_t fork() override;
    int settleAsServer(int socket, pid_t parent) override;
    int dropCapabilities() override;
    [[noreturn]] void exit(int status) override;
    int waitpid(pid_t child) override;
    int programFile(std::string& path, io::FileFacts& facts) override;
    int pathFacts(const char* path, io::FileFacts& facts) override;
    int listDirectory(const char* path, std::vector<std::string>& names) override;
    int readFile(const char* path, std::string& contents) override;

    std::string environment(const char* name) override;
    int makeFolder(const char* path) override;
    int replaceFile(const char* path, const std::string& bytes) override;

    // The file the program runs from, as the kernel holds it, and the name it gives for it; what
    // each path names, by path (absent: no such file). By default a root-owned program in
    // root-owned folders, as installed.
    std::string programPath = "/usr/bin/dorvikel";
    io::FileFacts runningFile{0, S_IFREG | 0755, 1, 100};
    int programFileResult = 0;
    std::map<std::string, io::FileFacts> paths{{"/usr/bin/dorvikel", runningFile},
                                               {"/usr/bin", {0, S_IFDIR | 0755, 1, 3}},
                                               {"/usr", {0, S_IFDIR | 0755, 1, 2}},
                                               {"/", {0, S_IFDIR | 0755, 1, 1}}};

    // Files the kernel would show and the user's own, by path; a folder exists where some file
    // lies below it, or where it was made.
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> variables; // the environment; empty: nothing set
    // The user's file operations refused, by name ("read", "mkdir", "replace") with minus
    // errno; absent: success.
    std::map<std::string, int> fileResults;
    // Folders made and files replaced on the real disk, by the program's own writer, instead
    // of in `files`: for what only a real file system shows (links planted beside a name).
    bool userFilesOnDisk = false;

private:
    int refusal(const std::string& operation) const;
    void record(std::string call);

    // The window's thread and the kept lines' writer call at the same time.
    std::mutex guard_;

    int serverEnd_ = -1;
    std::vector<std::string> folders_;
};
