// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Scan with the receiver's carrier on a status pin: the pin's level read from the status
// register, and a scan that stops on a station.
#include "CarrierPin.h"
#include "ComboBox.h"
#include "PanelFixture.h"
#include "RichEdit.h"
#include "SimulatedReceiver.h"
#include "SpeedButton.h"
#include "Timer.h"
#include "TrackBar.h"
#include "io.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using userfiles::CarrierPin;

struct PinCase {
    CarrierPin carrier;
    int status;
    bool shows;
};

class CarrierOnPin : public ::testing::TestWithParam<PinCase> {};

TEST_P(CarrierOnPin, IsReadFromItsBitOfTheStatusRegister) {
    EXPECT_EQ(GetParam().carrier.shows(GetParam().status), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(
    CarrierPin, CarrierOnPin,
    ::testing::Values(PinCase{{10, true}, 0x40, true}, PinCase{{10, true}, 0xBF, false},
                      PinCase{{10, false}, 0xBF, true}, PinCase{{15, true}, 0x08, true},
                      PinCase{{13, true}, 0x10, true}, PinCase{{13, true}, 0xEF, false},
                      PinCase{{12, true}, 0x20, true},
                      // Pin 11 is inverted at the register: a high pin reads as a clear bit 7.
                      PinCase{{11, true}, 0x00, true}, PinCase{{11, true}, 0x80, false},
                      PinCase{{11, false}, 0x80, true}));

class CarrierSeek : public PanelTest {
protected:
    CarrierSeek() {
        form->Carrier = CarrierPin{10, true};
        click(form->SpeedButton6); // on: the simulated band has a carrier within 2 of a station
    }
    ~CarrierSeek() override { io::SimulatedStationCodes() = stationCodes_; }

    // Scan started with the mouse, Shift held for a seek down.
    void seekFrom(int code, int direction) {
        form->TrackBar1->setPosition(code);
        forgetTraffic();
        QTest::mouseClick(form->SpeedButton7, Qt::LeftButton,
                          direction < 0 ? Qt::ShiftModifier : Qt::NoModifier);
    }

    int statusReads() const {
        return static_cast<int>(
            std::count_if(port.ops.begin(), port.ops.end(), [](const PortOp& op) {
                return op.kind == PortOp::Read && op.port == io::StatusPort;
            }));
    }

private:
    std::vector<int> stationCodes_ = io::SimulatedStationCodes();
};

// The built-in band has carriers on 8-12, 21-25, 56-60, 92-96 and 202-206.
struct SeekCase {
    const char* what;
    int from;
    int direction;
    std::vector<int> stations; // the simulated band's, when not the built-in list's
    int stopsAt;
    QString logLine;
};

void PrintTo(const SeekCase& seek, std::ostream* out) {
    *out << seek.what;
}

class SeekToTheNextCarrier : public CarrierSeek, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(SeekToTheNextCarrier, StopsInTheMiddleOfItsRunAndNamesTheStationThere) {
    if (!GetParam().stations.empty())
        io::SimulatedStationCodes() = GetParam().stations;
    seekFrom(GetParam().from, GetParam().direction);
    timers.advanceStepwise(300 * 100ms);
    EXPECT_FALSE(form->Timer3->enabled());
    EXPECT_EQ(form->TrackBar1->position(), GetParam().stopsAt);
    EXPECT_EQ(valuesWrittenTo(io::DataPort).back(), GetParam().stopsAt);
    EXPECT_EQ(form->RichEdit1->lines().last(), GetParam().logLine);
}

INSTANTIATE_TEST_SUITE_P(
    CarrierSeek, SeekToTheNextCarrier,
    ::testing::Values(
        SeekCase{"upToTheNextStation", 5, 1, {}, 10, "09:05:07   carrier at code 10 (Хит FM)"},
        SeekCase{"upLeavesTheStationItStartsOn",
                 10,
                 1,
                 {},
                 23,
                 "09:05:07   carrier at code 23 (Мелодия)"},
        SeekCase{"upLeavesACarrierStartedOnAtItsEdge",
                 12,
                 1,
                 {},
                 23,
                 "09:05:07   carrier at code 23 (Мелодия)"},
        SeekCase{
            "downToTheStationBelow", 50, -1, {}, 23, "09:05:07   carrier at code 23 (Мелодия)"},
        SeekCase{"downLeavesTheStationItStartsOn",
                 23,
                 -1,
                 {},
                 10,
                 "09:05:07   carrier at code 10 (Хит FM)"},
        SeekCase{"downRoundTheBottomOfTheBand",
                 5,
                 -1,
                 {},
                 204,
                 "09:05:07   carrier at code 204 (Европа+)"},
        SeekCase{
            "upRoundTheTopOfTheBand", 210, 1, {}, 10, "09:05:07   carrier at code 10 (Хит FM)"},
        // Two stations side by side make one run of six codes, 98 to 103: its middle is the
        // code before the half way, counted from the edge the seek came in by.
        SeekCase{"upAnEvenRun", 50, 1, {100, 101}, 100, "09:05:07   carrier at code 100"},
        SeekCase{"downAnEvenRun", 150, -1, {100, 101}, 101, "09:05:07   carrier at code 101"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CarrierSeek, CrossesTheRunToItsFarEdgeThenGoesBackToItsMiddle) {
    seekFrom(5, 1);
    timers.advanceStepwise(1000ms);
    // 5 and 6, 7 show none; 8 to 12 a carrier; 13 none, the far edge crossed.
    EXPECT_EQ(valuesWrittenTo(io::DataPort), (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 10}));
    EXPECT_EQ(statusReads(), 9); // one a step, the start's code first
    timers.advanceStepwise(1000ms);
    EXPECT_EQ(valuesWrittenTo(io::DataPort).size(), 9u);
}

TEST_F(CarrierSeek, AltShiftSSeeksDownAndAltSUp) {
    show();
    form->activateWindow();
    form->ComboBox1->setFocus();
    form->TrackBar1->setPosition(50);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    timers.advanceStepwise(300 * 100ms);
    EXPECT_EQ(form->TrackBar1->position(), 23);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([this] { return !form->SpeedButton7->isDown(); }, 2s));
    QCoreApplication::processEvents();
    timers.advanceStepwise(300 * 100ms);
    EXPECT_EQ(form->TrackBar1->position(), 58);
}

TEST_F(CarrierSeek, WithoutACarrierSettingTheScanReadsNothingAndGoesOn) {
    form->Carrier.reset();
    seekFrom(5, 1);
    timers.advanceStepwise(600ms);
    EXPECT_EQ(valuesWrittenTo(io::DataPort), (std::vector<int>{6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(statusReads(), 0);
    EXPECT_TRUE(form->Timer3->enabled());
}

TEST_F(CarrierSeek, WithoutACarrierSettingShiftScansDownAndRoundFrom1To254) {
    form->Carrier.reset();
    seekFrom(3, -1);
    timers.advanceStepwise(400ms);
    EXPECT_EQ(valuesWrittenTo(io::DataPort), (std::vector<int>{2, 1, 254, 253}));
    EXPECT_EQ(statusReads(), 0);
}

} // namespace
