// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Scan with the receiver's carrier on a status pin: the pin's level read from the status
// register, and a scan that stops on a station.
#include "CarrierPin.h"
#include "PanelFixture.h"
#include "RichEdit.h"
#include "SpeedButton.h"
#include "Timer.h"
#include "TrackBar.h"
#include "io.h"

#include <gtest/gtest.h>

namespace {

using stations::CarrierPin;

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

    void scanFrom(int code) {
        form->TrackBar1->setPosition(code);
        click(form->SpeedButton7);
        forgetTraffic();
    }

    int statusReads() const {
        return static_cast<int>(
            std::count_if(port.ops.begin(), port.ops.end(), [](const PortOp& op) {
                return op.kind == PortOp::Read && op.port == io::StatusPort;
            }));
    }
};

TEST_F(CarrierSeek, StopsAtTheFirstCodeWithACarrierAndTheNextScanGoesOnFromTheCodeAfterIt) {
    scanFrom(5);
    timers.advanceStepwise(300ms);
    EXPECT_EQ(valuesWrittenTo(io::DataPort), (std::vector<int>{6, 7, 8}));
    advance(100ms); // 8 is within two codes of Хит FM's 10: its step's wait shows the carrier
    EXPECT_EQ(valuesWrittenTo(io::DataPort), (std::vector<int>{6, 7, 8}));
    EXPECT_FALSE(form->Timer3->enabled());
    EXPECT_EQ(form->RichEdit1->lines().last(), "09:05:07   carrier at code 8");
    EXPECT_EQ(statusReads(), 3); // one a step before it moves, but for the first after Scan
    timers.advanceStepwise(1000ms);
    EXPECT_EQ(valuesWrittenTo(io::DataPort), (std::vector<int>{6, 7, 8}));

    click(form->SpeedButton7);
    timers.advanceStepwise(200ms);
    EXPECT_EQ(valuesWrittenTo(io::DataPort), (std::vector<int>{6, 7, 8, 9}));
    EXPECT_EQ(form->RichEdit1->lines().last(), "09:05:07   carrier at code 9");
}

TEST_F(CarrierSeek, TheLogNamesTheStationOnTheCode) {
    scanFrom(9);
    timers.advanceStepwise(200ms);
    EXPECT_EQ(form->TrackBar1->position(), 10);
    EXPECT_EQ(form->RichEdit1->lines().last(), "09:05:07   carrier at code 10 (Хит FM)");
}

TEST_F(CarrierSeek, WithoutACarrierSettingTheScanReadsNothingAndGoesOn) {
    form->Carrier.reset();
    scanFrom(5);
    timers.advanceStepwise(600ms);
    EXPECT_EQ(valuesWrittenTo(io::DataPort), (std::vector<int>{6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(statusReads(), 0);
    EXPECT_TRUE(form->Timer3->enabled());
}

} // namespace
