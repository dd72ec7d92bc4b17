// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParportDevice.h"

#include "SystemCalls.h"
#include "Text.h"
#include "io.h"

#include <cstring>
#include <linux/ppdev.h>
#include <sys/ioctl.h>

namespace io {

// Drives the port's three registers through ppdev ioctls on one claimed descriptor, which the
// object owns until its destructor. read() and write() pick a request by port number and pass it
// to transfer(), which turns a failed ioctl into DeviceLost; a port outside the switch ends in
// refuse() and a PortError. restoreControl() has to run before asLeft(), which reports only what
// that call recalled. Control writes and keepTuning() both finish in keep(), which merges this
// run's values with the recalled ones for the next start.
ParportDevice::ParportDevice(SystemCalls& calls, int fd, std::string path, ControlMemory memory)
    : calls_(calls), fd_(fd), path_(std::move(path)), memory_(std::move(memory)) {}

ParportDevice::~ParportDevice() {
    // The release needs the descriptor still open, so it comes before the close.
    calls_.ioctl(fd_, PPRELEASE, nullptr);
    calls_.close(fd_);
}

std::uint8_t ParportDevice::read(std::uint16_t port) {
    std::uint8_t byte = 0;
    switch (port) {
    case DataPort:
        transfer(PPRDATA, "PPRDATA", byte);
        break;
    case StatusPort:
        transfer(PPRSTATUS, "PPRSTATUS", byte);
        break;
    case ControlPort:
        transfer(PPRCONTROL, "PPRCONTROL", byte);
        break;
    default:
        refuse(port, Translate("io", "Port %1 cannot be read through %2: the parallel-port device "
                                     "reaches only ports 888, 889 and 890. Give the program "
                                     "direct port access to use other ports."));
    }
    return byte;
}

void ParportDevice::write(std::uint16_t port, std::uint8_t value) {
    switch (port) {
    case DataPort:
        transfer(PPWDATA, "PPWDATA", value);
        // Set only after transfer() has returned, so a byte the device failed to take is not
        // recorded. It reaches the memory with the next control write or keepTuning(), not here.
        sentData_ = value;
        break;
    case ControlPort: {
        // For example, 0x3A goes out as 0x0A, and the masked value is also what is kept.
        std::uint8_t lines = value & ControlLines;
        transfer(PPWCONTROL, "PPWCONTROL", lines);
        sentLines_ = lines;
        keep();
        break;
    }
    default:
        refuse(port, Translate("io", "Port %1 cannot be written through %2: the parallel-port "
                                     "device reaches only ports 888, 889 and 890. Give the "
                                     "program direct port access to use other ports."));
    }
}

void ParportDevice::restoreControl() {
    kept_ = memory_.recall();
    if (kept_) {
        // A copy, because transfer() hands the ioctl a writable pointer and kept_ must stay as
        // recalled for asLeft() and keep().
        std::uint8_t lines = kept_->lines;
        transfer(PPWCONTROL, "PPWCONTROL", lines);
    }
}

std::optional<ReceiverAsLeft> ParportDevice::asLeft() {
    if (!kept_)
        return std::nullopt;
    ReceiverAsLeft left{kept_->lines, std::nullopt, false};
    if (kept_->tuning) {
        left.data = kept_->tuning->data;
        left.inverted = kept_->tuning->inverted;
    }
    return left;
}

void ParportDevice::keepTuning(bool inverted) {
    tuningInverted_ = inverted;
    keep();
}

// The lines and the byte this run sent, else what the last run kept, else the claim's lines;
// the tuning only once it is asked for and known.
void ParportDevice::keep() {
    const std::uint8_t lines = sentLines_.value_or(kept_ ? kept_->lines : ClaimedLines);
    std::optional<ControlMemory::Tuning> tuning;
    const std::optional<std::uint8_t> data =
        sentData_ ? sentData_
                  : (kept_ && kept_->tuning ? std::optional(kept_->tuning->data) : std::nullopt);
    // Until keepTuning() has been called in this run, a control write passes no tuning on, even if
    // one was recalled.
    if (tuningInverted_ && data)
        tuning = ControlMemory::Tuning{*data, *tuningInverted_};
    memory_.keep(lines, tuning);
}

void ParportDevice::transfer(unsigned long request, const char* name, std::uint8_t& byte) {
    // Failure comes back as a negative errno in the result, hence strerror(-rc) below. Read
    // requests fill the byte, write requests take it from there.
    const int rc = calls_.ioctl(fd_, request, &byte);
    if (rc < 0)
        throw DeviceLost(Format(Translate("io", "%1 failed (%2: %3). Check that the parallel-port "
                                                "adapter is still connected."),
                                {path_, name, std::strerror(-rc)}));
}

void ParportDevice::refuse(std::uint16_t port, const std::string& message) const {
    throw PortError(Format(message, {std::to_string(port), path_}));
}

} // namespace io
