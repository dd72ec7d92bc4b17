// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemCalls.h"

#include "Capabilities.h"
#include "DirectPorts.h"
#include "FileWriter.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#endif

namespace io {
namespace {

constexpr std::size_t LongestFile = 1 << 16;

int result(int rc) {
    return rc < 0 ? -errno : rc;
}

FileFacts factsOf(const struct stat& file) {
    return {file.st_uid, file.st_mode, file.st_dev, file.st_ino};
}

int portPermission(unsigned long from, unsigned long count, bool on) {
#if defined(__x86_64__) || defined(__i386__)
    return result(::ioperm(from, count, on ? 1 : 0));
#else
    (void)from, (void)count, (void)on;
    return -ENOSYS;
#endif
}

class Host : public SystemCalls {
public:
    int ioperm(unsigned long from, unsigned long count, bool on) override {
        return portPermission(from, count, on);
    }
    int open(const char* path, int flags) override { return result(::open(path, flags)); }
    int ioctl(int fd, unsigned long request, void* argument) override {
        return result(::ioctl(fd, request, argument));
    }
    int close(int fd) override { return result(::close(fd)); }
    PortBackend& portInstructions() override {
        static DirectPorts instructions;
        return instructions;
    }
    int socketpair(int fds[2]) override {
        return result(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds));
    }
    pid_t fork() override { return result(::fork()); }
    int settleAsServer(int socket, pid_t parent) override {
        // Killed with the window's process, whichever way it ends; a parent already gone
        // before this line would never send the signal.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
            return -ESRCH;
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
            return -errno;
        // Untraceable and unreadable through /proc by the user's other processes, the window's
        // included: a tracer could make the server run any port instruction. The kernel's own
        // flag after an exec with a file capability follows fs.suid_dumpable, which an
        // administrator may have set to 1; this one holds, as the server never execs and
        // only ever gives credentials up.
        if (::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0)
            return -errno;
        ::prctl(PR_SET_NAME, "dorvikel-ports");
        for (int signal : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE, SIGALRM})
            ::signal(signal, SIG_IGN);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // Descriptors inherited from whoever started the program are none of the server's.
        unsigned from = 0;
        const unsigned low = std::min(socket, STDERR_FILENO);
        const unsigned high = std::max(socket, STDERR_FILENO);
        for (unsigned kept : {low, high}) {
            if (kept > from)
                ::close_range(from, kept - 1, 0);
            from = std::max(from, kept + 1);
        }
        ::close_range(from, ~0U, 0);
        return 0;
    }
    int dropCapabilities() override {
        try {
            DropAllCapabilities();
            return 0;
        } catch (const std::exception&) {
            return -EPERM;
        }
    }
    [[noreturn]] void exit(int status) override { ::_exit(status); }
    int programFile(std::string& path, FileFacts& facts) override {
        const int fd = ::open("/proc/self/exe", O_PATH | O_CLOEXEC);
        if (fd < 0)
            return -errno;
        struct stat file = {};
        const int rc = result(::fstat(fd, &file));
        ::close(fd);
        if (rc < 0)
            return rc;
        facts = factsOf(file);
        char name[PATH_MAX];
        const ssize_t length = ::readlink("/proc/self/exe", name, sizeof name);
        if (length < 0)
            return -errno;
        if (static_cast<std::size_t>(length) == sizeof name)
            return -ENAMETOOLONG;
        path.assign(name, static_cast<std::size_t>(length));
        return 0;
    }
    int pathFacts(const char* path, FileFacts& facts) override {
        struct stat file = {};
        if (::lstat(path, &file) != 0)
            return -errno;
        facts = factsOf(file);
        return 0;
    }
    int listDirectory(const char* path, std::vector<std::string>& names) override {
        DIR* folder = ::opendir(path);
        if (folder == nullptr)
            return -errno;
        while (const dirent* entry = ::readdir(folder))
            if (entry->d_name[0] != '.')
                names.emplace_back(entry->d_name);
        ::closedir(folder);
        return 0;
    }
    // Small files only: anything longer is refused rather than read without end (a device or
    // a pipe put where a file was expected); a pipe is not waited on.
    int readFile(const char* path, std::string& contents) override {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0)
            return -errno;
        char buffer[4096];
        int rc = 0;
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                rc = got < 0 ? -errno : 0;
                break;
            }
            if (contents.size() + static_cast<std::size_t>(got) > LongestFile) {
                rc = -EFBIG;
                break;
            }
            contents.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(fd);
        return rc;
    }
    std::string environment(const char* name) override {
        const char* value = std::getenv(name);
        return value ? value : "";
    }
    int makeFolder(const char* path) override { return result(::mkdir(path, 0700)); }
    int replaceFile(const char* path, const std::string& bytes) override {
        return -filewrite::WriteWholeFile(path, bytes);
    }
    int waitpid(pid_t child) override {
        int rc;
        do
            rc = ::waitpid(child, nullptr, 0);
        while (rc < 0 && errno == EINTR);
        return result(rc);
    }
};

} // namespace

SystemCalls& HostSystemCalls() {
    static Host host;
    return host;
}

} // namespace io
