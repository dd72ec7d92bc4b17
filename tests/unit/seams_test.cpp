// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Every process-wide seam (the port's way, the timers' engine, the error report's presenter,
// the wall clock, the port layer's translation) is set through a scope object that puts back
// exactly what was there before, however the scope is left.
#include "ErrorReport.h"
#include "ManualTimerEngine.h"
#include "PanelFixture.h"
#include "SimulatedReceiver.h"
#include "SpeedButton.h"
#include "Text.h"
#include "TimeOfDay.h"
#include "io.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

// What each seam holds now, read without changing it.
struct SeamState {
    io::PortBackend* port;
    tk::TimerEngine* timers;
    const std::type_info* presenter;
    QTime time;
    io::Translation translation;
    bool operator==(const SeamState&) const = default;
};

SeamState current() {
    return {io::PortBackendSetting(), tk::TimerEngineSetting(),
            &tk::ErrorPresenterSetting().target_type(), tk::WallClockSetting()(),
            io::TranslationSetting()};
}

std::string inPirate(const char*, const char* source) {
    return std::string("arr ") + source;
}

TEST(Seams, NestedScopesPutBackExactlyWhatWasThereBefore) {
    tk::ScopedWallClock outerTime([] { return QTime(1, 2, 3); });
    const SeamState before = current();
    {
        ScopedRecordingPort port;
        tk::ManualTimerEngine engine;
        tk::ScopedTimerEngine useEngine(engine);
        CapturedErrors errors;
        tk::ScopedWallClock innerTime([] { return QTime(4, 5, 6); });
        EXPECT_EQ(tk::TimeOfDay().left(2), "04");
        const io::ScopedTranslation translation(inPirate);
        EXPECT_EQ(io::Translate("io", "port"), "arr port");
        {
            ScopedRecordingPort innerPort;
            io::OutPort(io::DataPort, 7);
            EXPECT_EQ(innerPort.writes().size(), 1u);
        }
        io::OutPort(io::DataPort, 8);
        EXPECT_EQ(port.writes(), std::vector<PortOp>{Wrote(io::DataPort, 8)});
        EXPECT_NE(current(), before);
    }
    EXPECT_EQ(current(), before);
}

// A panel test whose body fails half way: an ASSERT returns at once.
class FailingPanelTest : public PanelTest {
public:
    void TestBody() override {
        show();
        ASSERT_TRUE(false) << "failing on purpose";
        click(form->SpeedButton1);
    }
};

void failHalfWay() {
    FailingPanelTest test;
    test.TestBody();
}

// So the next test starts on what the program starts with.
TEST(Seams, AFailingTestBodyLeavesThemAsItFoundThem) {
    tk::ScopedWallClock outerTime([] { return QTime(1, 2, 3); });
    const SeamState before = current();
    EXPECT_FATAL_FAILURE(failHalfWay(), "failing on purpose");
    EXPECT_EQ(current(), before);
}

} // namespace
