// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace io {

class PortBackend;

// Who owns a file, its type and permissions (st_mode), and which file it is.
struct FileFacts {
    uid_t owner = 0;
    mode_t mode = 0;
    dev_t device = 0;
    ino_t inode = 0;
};

// The system calls the hardware ways make, behind one seam so that tests can refuse or
// record them. Each returns what the call returns on success and minus errno on failure.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;
    virtual int ioperm(unsigned long from, unsigned long count, bool on) = 0;
    virtual int open(const char* path, int flags) = 0;
    virtual int ioctl(int fd, unsigned long request, void* argument) = 0;
    virtual int close(int fd) = 0;

    // The processor's port instructions, which run only on ports ioperm granted.
    virtual PortBackend& portInstructions() = 0;

    // The port server's life: a connected pair of message sockets, the fork, the child's
    // settling apart from the window (it ends with its parent, keeps only the socket and
    // standard error, ignores the terminal's signals, which are the window's to handle, and
    // cannot be traced), giving up every capability, the end of the child, and the parent
    // collecting it.
    virtual int socketpair(int fds[2]) = 0;
    virtual pid_t fork() = 0;
    virtual int settleAsServer(int socket, pid_t parent) = 0;
    virtual int dropCapabilities() = 0;
    [[noreturn]] virtual void exit(int status) = 0;
    virtual int waitpid(pid_t child) = 0;

    // The file this process runs, as the kernel holds it open whatever its name is now, and
    // the path the kernel gives for it; and what a path names, a link itself rather than its
    // target.
    virtual int programFile(std::string& path, FileFacts& facts) = 0;
    virtual int pathFacts(const char* path, FileFacts& facts) = 0;

    // What the kernel tells of its ports, under /proc.
    virtual int listDirectory(const char* path, std::vector<std::string>& names) = 0;
    virtual int readFile(const char* path, std::string& contents) = 0;

    // The user's own state: the variables that name its folder, and a file replaced whole by
    // the program's one writer (a new file under a fresh name, synced, renamed over the name;
    // no link followed). A folder is made for the user alone (0700), a new file too (0600).
    virtual std::string environment(const char* name) = 0;
    virtual int makeFolder(const char* path) = 0;
    virtual int replaceFile(const char* path, const std::string& bytes) = 0;
};

// The real calls of this process.
SystemCalls& HostSystemCalls();

} // namespace io
