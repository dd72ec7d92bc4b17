// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParportFacts.h"

#include "SystemCalls.h"
#include "Text.h"
#include "io.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace io {
namespace {

// Gathers what the kernel tells about its parallel ports and turns it into warnings for direct
// port access. KernelParports() reads one folder per port through SystemCalls and sorts the ports
// by number; PortWarnings() judges only the front of that list, so the sort decides which port it
// looks at. It reports the first problem that applies: no port, a different address, then modes
// that allow input. WarningNotice() joins the result into one text.
constexpr const char* ParportFolder = "/proc/sys/dev/parport";

// parport0 < parport1 < parport10, by number.
int numberOf(const std::string& name) {
    // Reads the digits after the prefix, so parport10 gives 10 and sorts after parport2, which
    // plain text order would reverse. The name must begin with the prefix, or the pointer could
    // run past its end; KernelParports() lets in no other names.
    return std::atoi(name.c_str() + std::string("parport").size());
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n");
    const auto last = text.find_last_not_of(" \t\n");
    // Blank or empty text leaves first at npos, where substr() would throw.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Modes in which the data lines can be turned into inputs: a port in such a mode obeys bit 5.
bool bidirectional(const std::string& modes) {
    // Commas around both the list and the mode make this a whole-word match: "PCSPP,EPP" becomes
    // ",PCSPP,EPP,", which contains ",EPP,", while a longer word such as ECPEPP does not count as
    // ECP.
    for (const char* mode : {"TRISTATE", "EPP", "ECP"})
        if (("," + modes + ",").find(std::string(",") + mode + ",") != std::string::npos)
            return true;
    return false;
}

} // namespace

std::string Address(unsigned long base) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lX (%lu)", base, base);
    return text;
}

std::string WarningNotice(const std::vector<std::string>& warnings) {
    if (warnings.empty())
        return {};
    std::string notice =
        Translate("io", "DORVIKEL drives the port with direct port access, but:") + "\n\n";
    for (const std::string& warning : warnings)
        notice += "- " + warning + "\n";
    return notice;
}

std::optional<std::vector<KnownPort>> KernelParports(SystemCalls& calls) {
    std::vector<std::string> names;
    if (calls.listDirectory(ParportFolder, names) != 0)
        return std::nullopt;
    std::vector<KnownPort> ports;
    for (const std::string& name : names) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (name.rfind("parport", 0) != 0)
            continue; // "default" holds the module's settings, not a port
        const std::string folder = std::string(ParportFolder) + "/" + name;
        std::string base;
        std::string modes;
        // A port needs a readable base address to be listed; a failed read of its modes does not
        // drop it.
        if (calls.readFile((folder + "/base-addr").c_str(), base) != 0)
            continue;
        calls.readFile((folder + "/modes").c_str(), modes);
        unsigned long address = 0;
        // Takes the first number and ignores what follows it. Text without a number gives 0, which
        // PortWarnings() reports as a different address if that port comes first.
        std::istringstream(base) >> address;
        // The modes are trimmed because a newline after the last one would keep bidirectional()
        // from matching it.
        ports.push_back({name, address, trimmed(modes), "/dev/" + name});
    }
    std::sort(ports.begin(), ports.end(), [](const KnownPort& a, const KnownPort& b) {
        return numberOf(a.name) < numberOf(b.name);
    });
    return ports;
}

std::vector<std::string> PortWarnings(PortWay way,
                                      const std::optional<std::vector<KnownPort>>& ports) {
    std::vector<std::string> warnings;
    if (way != PortWay::Direct || !ports)
        return warnings;
    if (ports->empty()) {
        warnings.push_back(Format(
            Translate("io", "The kernel knows no parallel port, so direct access drives empty "
                            "I/O space at %1: nothing reaches a receiver. Check the cable and "
                            "the port in the firmware's settings."),
            {Address(DataPort)}));
        return warnings;
    }
    // The return above keeps front() from being called on an empty list.
    const KnownPort& first = ports->front();
    if (first.base != DataPort) {
        warnings.push_back(Format(
            Translate("io", "The first parallel port the kernel knows, %1, is at %2, not at %3: "
                            "direct access drives empty I/O space or another device there, not "
                            "the receiver. Start the program with --device %4 to reach the port "
                            "that exists."),
            {first.name, Address(first.base), Address(DataPort), first.device}));
        return warnings;
    }
    // Reached only when the first port sits at DataPort, so the modes belong to the very port
    // whose control register direct access writes.
    if (bidirectional(first.modes))
        warnings.push_back(Format(
            Translate("io", "%1 at %2 can turn its data lines into inputs (modes %3): Power's "
                            "0x3A sets bit 5 of its control register, which does that under "
                            "direct access, so the tuning code stops reaching the receiver. Set "
                            "the port to SPP (\"Normal\") in the firmware's settings, or start "
                            "the program with --device %4, which keeps bit 5 clear."),
            {first.name, Address(first.base), first.modes, first.device}));
    return warnings;
}

} // namespace io
