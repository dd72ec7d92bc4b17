// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortAccess.h"

#include "ControlMemory.h"
#include "InterruptAfter.h"
#include "ParportDevice.h"
#include "PortServer.h"
#include "PortWays.h"
#include "ProgramFile.h"
#include "SimulatedReceiver.h"
#include "SystemCalls.h"
#include "Text.h"
#include "WindowPorts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/ppdev.h>
#include <stdexcept>
#include <sys/ioctl.h>

namespace io {
namespace {

constexpr unsigned long WholeIoSpace = 0x10000;

std::string reason(const char* call, int rc) {
    return std::string(call) + ": " + std::strerror(-rc);
}

std::string directRefusal(int rc) {
    return Format(Translate("io", "Direct port access was refused (%1)."), {reason("ioperm", rc)});
}

// Every capability goes as soon as the way needs none. The device way needs none at all, and a
// path the user names must not be opened with one (with cap_sys_rawio, /dev/port would open).
void dropEveryCapability(SystemCalls& calls) {
    if (const int rc = calls.dropCapabilities(); rc != 0)
        throw std::runtime_error(
            Format(Translate("io", "Could not drop capabilities: %1"), {std::strerror(-rc)}));
}

// The port server inherits the I/O permission over the whole space; the window's process then
// gives it up and takes back the receiver's three registers alone, before anything else runs in
// it, and every capability goes once both hold. The server writes nothing, so without those
// three there is no direct way: the server ends and the device is tried next.
void giveUpWholeIoSpace(SystemCalls& calls) {
    if (const int rc = calls.ioperm(0, WholeIoSpace, false); rc != 0)
        throw std::runtime_error(Format(
            Translate("io", "Could not give up direct port access (%1)."), {reason("ioperm", rc)}));
}

std::unique_ptr<PortBackend> openDirect(SystemCalls& calls, std::vector<std::string>& refusals) {
    if (const int rc = calls.ioperm(0, WholeIoSpace, true); rc != 0) {
        refusals.push_back(directRefusal(rc));
        return nullptr;
    }
    // Looked at once the permission is there, so that the fault is told only where it is the
    // reason: without a capability, ioperm's own refusal says more.
    if (auto fault = ProgramFileFault(calls)) {
        giveUpWholeIoSpace(calls);
        refusals.push_back(std::move(*fault));
        return nullptr;
    }
    std::string refusal;
    auto server = StartPortServer(calls, calls.portInstructions(), refusal);
    giveUpWholeIoSpace(calls);
    if (!server) {
        refusals.push_back(refusal);
        return nullptr;
    }
    if (const int rc = calls.ioperm(WindowPortsFrom, WindowPortsCount, true); rc != 0) {
        refusals.push_back(directRefusal(rc));
        return nullptr;
    }
    dropEveryCapability(calls);
    return std::make_unique<WindowPorts>(calls.portInstructions(), std::move(server),
                                         ControlMemory::ofDirectWay(calls));
}

int claim(SystemCalls& calls, int fd, std::chrono::milliseconds wait) {
    const InterruptAfter bound(wait);
    return calls.ioctl(fd, PPCLAIM, nullptr);
}

std::string duration(std::chrono::milliseconds time) {
    if (time.count() % 1000 == 0)
        return Format(Translate("io", "%1 s"), {std::to_string(time.count() / 1000)});
    return Format(Translate("io", "%1 ms"), {std::to_string(time.count())});
}

std::string claimRefusal(const std::string& path, int rc, std::chrono::milliseconds wait) {
    if (rc != -EINTR)
        return Format(Translate("io", "%1 could not be claimed (%2)."),
                      {path, reason("PPCLAIM", rc)});
    return Format(Translate("io", "%1 is in use by another program: it was still claimed after %2. "
                                  "Another DORVIKEL may be running; close it, or the other "
                                  "program, and start DORVIKEL again."),
                  {path, duration(wait)});
}

std::unique_ptr<PortBackend> openParport(SystemCalls& calls, const std::string& path,
                                         std::chrono::milliseconds claimWait,
                                         std::vector<std::string>& refusals) {
    dropEveryCapability(calls);
    const int fd = calls.open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        refusals.push_back(
            Format(Translate("io", "%1 could not be opened (%2)."), {path, reason("open", fd)}));
        return nullptr;
    }
    int rc = claim(calls, fd, claimWait);
    if (rc < 0) {
        calls.close(fd);
        refusals.push_back(claimRefusal(path, rc, claimWait));
        return nullptr;
    }
    // The data lines must drive the receiver, whatever the last user of the port left.
    int forward = 0;
    rc = calls.ioctl(fd, PPDATADIR, &forward);
    // Owned before the answer is looked at: a refusal then releases the claim and closes the
    // descriptor through the device's destructor, as every other end of it does.
    auto device = std::make_unique<ParportDevice>(calls, fd, path, ControlMemory(calls, path));
    if (rc < 0) {
        refusals.push_back(Format(Translate("io", "%1 would not drive its data lines (%2)."),
                                  {path, reason("PPDATADIR", rc)}));
        return nullptr;
    }
    // Before anything else reaches the port, so that a start changes nothing the receiver
    // shows; the data direction before it touches no pin.
    try {
        device->restoreControl();
    } catch (const DeviceLost& lost) {
        refusals.push_back(lost.what());
        return nullptr;
    }
    return device;
}

} // namespace

PortAccess OpenPortAccess(SystemCalls& calls, const std::string& devicePath,
                          std::chrono::milliseconds claimWait) {
    PortAccess access;
    access.backend = openDirect(calls, access.refusals);
    if (access.backend) {
        access.way = PortWay::Direct;
        return access;
    }
    access.backend = openParport(calls, devicePath, claimWait, access.refusals);
    if (access.backend) {
        access.way = PortWay::Parport;
        return access;
    }
    access.backend = std::make_unique<SimulatedReceiver>();
    access.way = PortWay::Simulated;
    return access;
}

PortAccess OpenDeviceAccess(SystemCalls& calls, const std::string& devicePath,
                            std::chrono::milliseconds claimWait) {
    PortAccess access;
    access.backend = openParport(calls, devicePath, claimWait, access.refusals);
    if (access.backend)
        access.way = PortWay::Parport;
    else
        access.backend = std::make_unique<SimulatedReceiver>();
    return access;
}

PortAccess SimulatedAccess() {
    PortAccess access;
    access.backend = std::make_unique<SimulatedReceiver>();
    return access;
}

PortAccess OpenChosenAccess(SystemCalls& calls, const PortChoice& choice) {
    return PortWayOf(choice.only.value_or(PortWay::Direct)).open(calls, choice.devicePath);
}

std::string DescribeWay(PortWay way, const std::string& devicePath) {
    return PortWayOf(way).name(devicePath);
}

std::string RefusalNotice(const PortAccess& access, const ProgramPlace& program,
                          const std::string& devicePath) {
    if (access.way != PortWay::Simulated || access.refusals.empty())
        return {};
    std::string refusals;
    for (const std::string& refusal : access.refusals)
        refusals += "- " + refusal + "\n";
    const std::string direct =
        program.onlyRootCanChange
            ? Format(Translate("io", "give the program direct port access:\n    %1"),
                     {"sudo setcap cap_sys_rawio+ep " + program.path})
            : Format(Translate("io", "give direct port access to a copy of the program that only "
                                     "root can change, and start that copy (the program refuses "
                                     "it from a file or a folder that other users can change):"
                                     "\n    %1\n    %2"),
                     {"sudo install -o root -g root -m 0755 " + program.path + " " + RootsCopy,
                      std::string("sudo setcap cap_sys_rawio+ep ") + RootsCopy});
    return Format(Translate("io", "DORVIKEL could not reach the parallel port, so the panel now "
                                  "drives its built-in simulated receiver.\n\n%1\nTo reach the "
                                  "real receiver, either %2\nor add your user to the group that "
                                  "owns %3 (usually lp) and log in again:\n    %4\n"),
                  {refusals, direct, devicePath, "sudo adduser $USER lp"});
}

} // namespace io
