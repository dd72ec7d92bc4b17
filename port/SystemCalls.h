#pragma once

namespace io {

// The system calls the hardware ways make, behind one seam so that tests can refuse or
// record them. Each returns what the call returns on success and minus errno on failure.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;
    virtual int ioperm(unsigned long from, unsigned long count, bool on) = 0;
    virtual int open(const char* path, int flags) = 0;
    virtual int ioctl(int fd, unsigned long request, void* argument) = 0;
    virtual int close(int fd) = 0;
};

// The real calls of this process.
SystemCalls& HostSystemCalls();

} // namespace io
