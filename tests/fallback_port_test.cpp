/*
 * Runs the panel over a faked parallel-port device and takes the device away in mid-run. The
 * fixture opens the port through the fake system calls, wraps it in the fallback and makes that
 * the panel's backend before the window is shown. One test then follows the panel across the loss,
 * and the other shows that a port the device does not serve is an error but no loss.
 */
#include "FakeSystemCalls.h"
#include "FallbackPort.h"
#include "PanelFixture.h"
#include "PortAccess.h"
#include "io.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;

// The parallel-port device with an adapter that can be pulled out mid-run.
class LostDevice : public PanelTest, public ::testing::WithParamInterface<int> {
protected:
    LostDevice() {
        // Refusing ioperm rules out the direct way, so the opening goes on to the device.
        calls.iopermResult = -EPERM;
        calls.openResult = FakeSystemCalls::DeviceFd;
        io::PortAccess access = io::OpenPortAccess(calls);
        fallback = std::make_unique<io::FallbackPort>(std::move(access.backend));
        fallback->onFallback([this](const std::string& reason) { reasons.push_back(reason); });
        io::UsePortBackend(*fallback);
        show();
    }
    // Puts the base fixture's port back while the fallback still exists, since members are
    // destroyed after this body and the backend in use would dangle.
    ~LostDevice() override { io::UsePortBackend(port); }

    void unplug() {
        for (const char* request : {"PPRDATA", "PPWDATA", "PPRCONTROL", "PPWCONTROL", "PPRSTATUS"})
            calls.ioctlResults[request] = -GetParam();
    }

    FakeSystemCalls calls;
    std::unique_ptr<io::FallbackPort> fallback;
    std::vector<std::string> reasons;
};

TEST_P(LostDevice, IsReportedOnceAndThePanelGoesOnWithTheSimulatedReceiver) {
    advance(1ms);
    click(form->SpeedButton6);
    // The device takes only the low four bits of Power's 0x3A, which leaves 0x0A.
    EXPECT_EQ(calls.control, 0x0A);
    unplug();
    advance(1ms);              // the monitor meets the loss first
    click(form->SpeedButton1); // then the user tunes
    click(form->SpeedButton6); // and switches off
    advance(1ms);
    // Two clicks and another tick follow the failed read, yet the loss is reported once.
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_THAT(reasons[0], HasSubstr("/dev/parport0 failed (PPRDATA: " +
                                      std::string(std::strerror(GetParam())) + ")"));
    EXPECT_TRUE(fallback->fellBack());
    EXPECT_TRUE(errors.messages.isEmpty());
    EXPECT_EQ(form->Edit1->text(), "1"); // the simulated receiver took the tuning byte
    EXPECT_EQ(form->TrackBar1->position(), 1);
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
