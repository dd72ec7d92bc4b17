// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortWays.h"

#include "TableRow.h"
#include "Text.h"

#include <array>

namespace io {

namespace {

// Ties each way to the port to its command-line option, its displayed name and the function that
// opens it. The lambdas capture nothing, which is what lets them convert to the plain function
// pointers of PortWayRow. The table is static, so the span and the row references handed out stay
// valid for the whole run.
constexpr std::array Rows{
    PortWayRow{PortWay::Direct, nullptr, false,
               [](const std::string&) { return Translate("io", "direct port access"); },
               // The best there is: direct instructions first, then the device.
               [](SystemCalls& calls, const std::string& devicePath) {
                   return OpenPortAccess(calls, devicePath);
               }},
    PortWayRow{PortWay::Parport, "device", true,
               [](const std::string& devicePath) { return devicePath; },
               [](SystemCalls& calls, const std::string& devicePath) {
                   return OpenDeviceAccess(calls, devicePath);
               }},
    PortWayRow{PortWay::Simulated, "simulate", false,
               [](const std::string&) { return Translate("io", "simulated receiver"); },
               [](SystemCalls&, const std::string&) { return SimulatedAccess(); }},
};

} // namespace

std::span<const PortWayRow> PortWays() {
    return Rows;
}

const PortWayRow& PortWayOf(PortWay way) {
    // The lookup goes by the row's way member, not its position, so rows can be reordered without
    // touching it.
    return seam::RowOf(PortWays(), way, &PortWayRow::way);
}

} // namespace io
