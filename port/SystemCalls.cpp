/*
 * Forwards each call of the interface to the system and folds errno into the return value, so that
 * a caller reads one number and not errno itself.
 */
#include "SystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#endif

namespace io {
namespace {

// errno is read straight after the call that set it: an open refused with EACCES, 13 on Linux,
// returns -13.
int result(int rc) {
    return rc < 0 ? -errno : rc;
}

class Host : public SystemCalls {
public:
    int ioperm(unsigned long from, unsigned long count, bool on) override {
#if defined(__x86_64__) || defined(__i386__)
        return result(::ioperm(from, count, on ? 1 : 0));
#else
        (void)from, (void)count, (void)on;
        // Without the x86 port calls, the request ends as an ordinary refusal.
        return -ENOSYS;
#endif
    }
    int open(const char* path, int flags) override {
        return result(::open(path, flags));
    }
    int ioctl(int fd, unsigned long request, void* argument) override {
        return result(::ioctl(fd, request, argument));
    }
    int close(int fd) override {
        return result(::close(fd));
    }
};

} // namespace

SystemCalls& HostSystemCalls() {
    static Host host;
    return host;
}

} // namespace io
