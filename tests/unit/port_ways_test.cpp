// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of ways to the port against the command line and the status line.
#include "NewPanelOptions.h"
#include "ParsedArguments.h"
#include "PortWays.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A way's option is one of the new panel's (so --help shows it and a running panel refuses it),
// takes a value exactly when it names the device, and asks for that way alone.
TEST(PortWays, EachWaysOptionIsANewPanelOptionThatAsksForThatWay) {
    const std::string device = "/dev/parport7";
    for (const io::PortWayRow& way : io::PortWays()) {
        if (way.option == nullptr)
            continue;
        const NewPanelOption& option = NewPanelOptionOf(way.option);
        EXPECT_EQ(option.valueName != nullptr, way.optionNamesDevice) << way.option;
        std::vector<std::string> arguments{std::string("--") + way.option};
        if (way.optionNamesDevice)
            arguments.push_back(device);
        const CommandLine line = ParseArguments(arguments);
        EXPECT_FALSE(line.exitNow) << way.option << ": " << line.answer.toStdString();
        EXPECT_EQ(line.port.only, way.way) << way.option;
        EXPECT_EQ(line.port.devicePath, way.optionNamesDevice ? device : io::ParportPath)
            << way.option;
    }
    EXPECT_EQ(ParseArguments({}).port.only, std::nullopt);
}

// The status line's names, as the window has always shown them; a device shows its path.
TEST(PortWays, TheStatusLineNamesEachWay) {
    const struct {
        io::PortWay way;
        const char* name;
    } cases[] = {{io::PortWay::Direct, "direct port access"},
                 {io::PortWay::Parport, "/dev/parport7"},
                 {io::PortWay::Simulated, "simulated receiver"}};
    ASSERT_EQ(std::size(cases), io::PortWays().size());
    for (const auto& each : cases)
        EXPECT_EQ(io::DescribeWay(each.way, "/dev/parport7"), each.name);
}

} // namespace
