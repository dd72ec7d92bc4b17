// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComboBox.h"
#include "Edit.h"
#include "FakeSystemCalls.h"
#include "FallbackPort.h"
#include "PanelFixture.h"
#include "PortAccess.h"
#include "PortLossNotice.h"
#include "SpeedButton.h"
#include "StatusLine.h"
#include "TrackBar.h"
#include "io.h"

#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

using ::testing::HasSubstr;

// The parallel-port device with an adapter that can be pulled out mid-run.
class LostDevice : public PanelTest, public ::testing::WithParamInterface<int> {
protected:
    LostDevice() {
        calls.iopermResult = -EPERM;
        calls.openResult = FakeSystemCalls::DeviceFd;
        io::PortAccess access = io::OpenPortAccess(calls);
        fallback = std::make_unique<io::FallbackPort>(std::move(access.backend));
        fallback->onFallback([this](const std::string& reason) { reasons.push_back(reason); });
        useFallback.emplace(*fallback);
        show();
    }

    void unplug() {
        for (const char* request : {"PPRDATA", "PPWDATA", "PPRCONTROL", "PPWCONTROL", "PPRSTATUS"})
            calls.ioctlResults[request] = -GetParam();
    }

    FakeSystemCalls calls;
    std::unique_ptr<io::FallbackPort> fallback;
    std::optional<io::ScopedPortBackend> useFallback;
    std::vector<std::string> reasons;
};

TEST_P(LostDevice, IsReportedOnceAndThePanelGoesOnWithTheSimulatedReceiver) {
    advance(1ms);
    click(form->SpeedButton6);
    EXPECT_EQ(calls.control, 0x0A);
    unplug();
    advance(1ms);              // the monitor meets the loss first
    click(form->SpeedButton1); // then the user tunes
    click(form->SpeedButton6); // and switches off
    advance(1ms);
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_THAT(reasons[0], HasSubstr("/dev/parport0 failed (PPRDATA: " +
                                      std::string(std::strerror(GetParam())) + ")"));
    EXPECT_TRUE(fallback->fellBack());
    EXPECT_TRUE(errors.messages.isEmpty());
    EXPECT_EQ(form->Edit1->text(), "1"); // the simulated receiver took the tuning byte
    EXPECT_EQ(form->TrackBar1->position(), 1);
}

// The port box is in error on the device way when the device is lost: once the box reads
// again, the status line tells the way now in use, not the one saved before the error.
TEST_P(LostDevice, TheStatusLineTellsTheWayInUseAfterAPortBoxError) {
    NoticePortLoss(*fallback, *form);
    form->showPortWay(QStringLiteral("/dev/parport0"), QStringLiteral("device details"));
    QLineEdit* portBox = form->ComboBox1->lineEdit();
    portBox->selectAll();
    QTest::keyClicks(portBox, QStringLiteral("1234"));
    advance(1ms);
    EXPECT_TRUE(form->StatusLine->text().startsWith("Port 1234 cannot be read"));
    unplug();
    click(form->SpeedButton6);
    advance(1ms);
    EXPECT_EQ(form->StatusLine->text(), "Port: simulated receiver");
    EXPECT_THAT(form->StatusLine->toolTip().toStdString(), HasSubstr("/dev/parport0 failed"));
    EXPECT_EQ(form->Edit1->text(), "255"); // the simulated receiver's empty bus
}

INSTANTIATE_TEST_SUITE_P(FallbackPort, LostDevice, ::testing::Values(ENODEV, EIO, ENXIO));

TEST(FallbackPort, ARefusedPortIsNotALoss) {
    FakeSystemCalls calls;
    calls.iopermResult = -EPERM;
    calls.openResult = FakeSystemCalls::DeviceFd;
    io::FallbackPort port(io::OpenPortAccess(calls).backend);
    EXPECT_THROW(port.read(0x3BC), io::PortError);
    EXPECT_FALSE(port.fellBack());
}

} // namespace
