// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace io {

class SystemCalls;

// The control lines the program last sent through one parallel-port device, kept for its user
// between runs: the kernel's claim of the port sets its own control byte, and the next start
// gives the receiver these lines back instead. One small file per device, in
// $XDG_STATE_HOME/dorvikel (~/.local/state/dorvikel when that is unset or not absolute).
//
// With a start that shows the receiver as left, the tuning byte and its inversion are kept
// beside the lines; a file of the lines alone (an older program's, or a run without that
// start) still reads.
//
// Keeping is the receiver's business alone and never stops the port, nor waits for the disk: the
// file is written off the caller's thread, the newest lines only (KeptWrites). A file that
// cannot be written is said once on standard error, a file that cannot be read or is malformed
// is said and ignored (the kernel's byte then stays).
class ControlMemory {
public:
    // The byte last sent to the data lines and whether it was the code's complement.
    struct Tuning {
        std::uint8_t data = 0;
        bool inverted = false;
        bool operator==(const Tuning&) const = default;
    };
    struct Kept {
        std::uint8_t lines = 0;
        std::optional<Tuning> tuning;
        bool operator==(const Kept&) const = default;
    };

    // Keeps nothing and recalls nothing.
    ControlMemory() = default;
    // The folder is looked up in the environment once, here.
    ControlMemory(SystemCalls& calls, const std::string& devicePath);
    // The direct way's own file, which no device's name can be: the port keeps its bytes, so
    // only a start as left keeps anything there, for the inversion the port cannot hold.
    static ControlMemory ofDirectWay(SystemCalls& calls);
    ControlMemory(const ControlMemory&) = default;
    ControlMemory(ControlMemory&&) = default;
    ControlMemory& operator=(const ControlMemory&) = default;
    ControlMemory& operator=(ControlMemory&&) = default;
    // Waits for the writes handed over, which use the system calls given.
    ~ControlMemory();

    // What was last kept; nothing when nothing was (a first start) or the file is not one this
    // program wrote.
    std::optional<Kept> recall() const;
    // Replaces what is kept; only the four control lines (bits 0 to 3) are kept of the byte. The
    // file is written later, on the writer's thread.
    void keep(std::uint8_t lines, std::optional<Tuning> tuning = std::nullopt);

    // Where the lines go and whether a failure to write them was said; shared with the writes
    // on their way, which touch it on the writer's thread alone.
    struct Place;

private:
    ControlMemory(SystemCalls& calls, const std::string& folder, const std::string& fileName,
                  bool directWay);

    std::shared_ptr<Place> place_;
};

// $XDG_STATE_HOME/dorvikel, or $HOME/.local/state/dorvikel; empty when neither is absolute.
std::string StateFolder(SystemCalls& calls);

// The direct way's file in that folder.
inline constexpr const char* DirectWayFileName = "direct.tuning";

// A file name for the device that no path can turn into another folder or another device's
// file: "/dev/parport0" is "dev-parport0.control". The leading "/" is dropped, every other "/"
// becomes "-", letters, digits, "_" and a "." that does not start the name stay, and every
// other byte (a "-" included) is written as %XX.
std::string StateFileName(const std::string& devicePath);

} // namespace io
