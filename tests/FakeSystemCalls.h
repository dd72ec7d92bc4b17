#pragma once

#include "SystemCalls.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// System calls answered by the test: each call is recorded by name, refused with the errno
// the test sets, or else carried out on three registers standing in for a ppdev device.
class FakeSystemCalls : public io::SystemCalls {
public:
    static constexpr int DeviceFd = 7;

    int iopermResult = -ENOSYS;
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

    int ioperm(unsigned long from, unsigned long count, bool on) override;
    int open(const char* path, int flags) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    int close(int fd) override;
};
