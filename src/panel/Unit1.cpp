// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "Colors.h"
#include "ComboBox.h"
#include "Edit.h"
#include "FindStationsDialog.h"
#include "Gauge.h"
#include "RichEdit.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "StationBook.h"
#include "StrToInt.h"
#include "TimeOfDay.h"
#include "Timer.h"
#include "TrackBar.h"
#include "io.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <algorithm>
#include <cstdint>

namespace {

constexpr std::int64_t MsPerMinute = 60'000;

// The codes a scan settles on: at the top it passes 255 on the way to 1, and it never sends 0.
constexpr int LowestScanCode = 1;
constexpr int HighestScanCode = 254;
constexpr int ScanCodes = HighestScanCode - LowestScanCode + 1;

int nextScanCode(int code, int direction) {
    if (direction > 0)
        return code >= HighestScanCode ? LowestScanCode : code + 1;
    return code <= LowestScanCode ? HighestScanCode : code - 1;
}

} // namespace

void TForm1::TrackBar1Change(QObject*) {
    int code = TrackBar1->position() & 0xFF;
    if (CheckBox2->isChecked())
        code = ~code & 0xFF;
    send(io::DataPort, code);
    Gauge1->setProgress(code);
    showTuning();
}

// The one way the window writes to the port: what it sent, and when, goes to the trace too,
// with no port operation of its own.
void TForm1::send(int port, int value) {
    io::OutPort(port, value);
    const trace::MonitorSample sent{port, static_cast<std::uint8_t>(value), Timer1->now()};
    std::erase_if(lastSent_, [port](const trace::MonitorSample& s) { return s.port == port; });
    lastSent_.push_back(sent);
    sentBytes_.publish(sent);
}

void TForm1::Timer1Timer(QObject*) {
    const int port = tk::StrToInt(ComboBox1->text());
    monitorSamples_.publish({port, io::InPort(port), Timer1->tickTime()});
}

// The display is the monitor's first listener.
void TForm1::showSample(const trace::MonitorSample& sample) {
    Edit1->setText(tk::IntToStr(sample.value));
}

void TForm1::Edit1Change(QObject*) {
    if (!CheckBox1->isChecked())
        return;
    RichEdit1->addLineOrCount(tk::TimeOfDay() + QStringLiteral("   data  ") + Edit1->text());
}

// The log's line for the data lines it could not record while it was full.
QString TForm1::logGapLine(int linesLeftOut) {
    return tk::TimeOfDay() + QStringLiteral("   ") +
           tr("%n data line(s) not recorded while the log was full", nullptr, linesLeftOut);
}

void TForm1::SpeedButton1Click(QObject*) {
    TrackBar1->setPosition(TrackBar1->position() + 1);
}

void TForm1::SpeedButton2Click(QObject*) {
    TrackBar1->setPosition(TrackBar1->position() - 1);
}

void TForm1::ComboBox2Click(QObject*) {
    RichEdit1->addLine(tk::TimeOfDay() + QStringLiteral("   радио  ") + ComboBox2->text());
    const int station = ComboBox2->itemIndex();
    if (station >= 0 && station < Stations->table().size())
        TrackBar1->setPosition(Stations->table()[station].code);
}

void TForm1::SpeedButton6Click(QObject*) {
    if (SpeedButton6->tag() == 0) {
        SpeedButton6->setFontColor(tk::clRed());
        Gauge1->setBackColor(tk::clLime());
        send(io::ControlPort, io::PowerOn);
        SpeedButton6->setTag(1);
    } else {
        SpeedButton6->setFontColor(tk::clWindowText());
        Gauge1->setBackColor(tk::clWindow());
        send(io::ControlPort, io::PowerOff);
        SpeedButton6->setTag(0);
    }
}

void TForm1::SpinEdit1Change(QObject*) {
    Timer2->setInterval(SpinEdit1->value() * MsPerMinute);
}

void TForm1::FormActivate(QObject*) {
    Timer2->setInterval(SpinEdit1->value() * MsPerMinute);
}

void TForm1::SpeedButton3Click(QObject*) {
    Timer2->setEnabled(true);
    SpinEdit1->setColor(tk::clLime());
}

void TForm1::SpeedButton4Click(QObject*) {
    Timer2->setEnabled(false);
    SpinEdit1->setColor(tk::clWindow());
}

void TForm1::Timer2Timer(QObject*) {
    send(io::ControlPort, io::PowerOff);
    close();
}

// Mute is arithmetic on the byte read back from the control register, not a bit toggle: after
// Power is pressed while muted, the sum carries past bit 3.
void TForm1::SpeedButton5Click(QObject*) {
    if (SpeedButton5->tag() == 0) {
        send(io::ControlPort, io::InPort(io::ControlPort) - io::MuteStep);
        SpeedButton5->setFontColor(tk::clRed());
        SpeedButton5->setTag(1);
    } else {
        send(io::ControlPort, io::InPort(io::ControlPort) + io::MuteStep);
        SpeedButton5->setFontColor(tk::clWindowText());
        SpeedButton5->setTag(0);
    }
}

void TForm1::TrackBar2Change(QObject*) {
    Timer3->setInterval(TrackBar2->position());
}

// The log's line for the code a scan stopped on, with the station's name when it is one.
QString TForm1::carrierLine(int code) const {
    const std::optional<int> station = userfiles::StationOnCode(Stations->table(), code);
    return tk::TimeOfDay() + QStringLiteral("   ") +
           (station ? tr("carrier at code %1 (%2)")
                          .arg(QString::number(code), Stations->table()[*station].name)
                    : tr("carrier at code %1").arg(code));
}

// Upwards at the top the scan tunes to 255 and then to 1 in the same tick, so the slider never
// comes back through 0: the data port gets 255 and 1, or with "инв" their complements 0 and 254.
// Downwards it goes from 1 straight to 254. With a carrier pin, each step first reads the status
// register for the code the step before tuned to (or the scan started on), its whole interval
// later.
void TForm1::Timer3Timer(QObject*) {
    if (Carrier && seekFound(Carrier->shows(io::InPort(io::StatusPort))))
        return;
    scanStep();
}

void TForm1::scanStep() {
    if (scanDirection_ < 0) {
        TrackBar1->setPosition(nextScanCode(TrackBar1->position(), -1));
        return;
    }
    TrackBar1->setPosition(TrackBar1->position() + 1);
    if (TrackBar1->position() == 255)
        TrackBar1->setPosition(1);
}

// A carrier is a run of codes, wider than one on most receivers: the seek crosses it to its
// far edge and goes back to its middle, where the station is tuned best.
bool TForm1::seekFound(bool carrier) {
    const int code = TrackBar1->position();
    switch (seekPhase_) {
    case SeekPhase::Leaving:
        if (!carrier)
            seekPhase_ = SeekPhase::Looking;
        return false;
    case SeekPhase::Looking:
        if (carrier) {
            seekPhase_ = SeekPhase::Crossing;
            runStart_ = code;
            runLength_ = 1;
        }
        return false;
    case SeekPhase::Crossing:
        if (carrier && runLength_ < ScanCodes) {
            ++runLength_;
            return false;
        }
        break;
    }
    int middle = runStart_;
    for (int step = 0; step < (runLength_ - 1) / 2; ++step)
        middle = nextScanCode(middle, scanDirection_);
    Timer3->setEnabled(false);
    TrackBar1->setPosition(middle);
    RichEdit1->addLine(carrierLine(middle));
    return true;
}

// A sweep for stations has the tuning to itself: a seek asked for from outside the window, or
// by a screen reader, waits for none.
void TForm1::seek(int direction) {
    if (QWidget* sweep = findStationsDialog(); sweep && sweep->isVisible())
        return;
    scanDirection_ = direction < 0 ? -1 : 1;
    seekPhase_ = SeekPhase::Leaving;
    Timer3->setEnabled(true);
}

void TForm1::SpeedButton8Click(QObject*) {
    Timer3->setEnabled(false);
}

// Shift with the click (or with Alt+S) scans down the band.
void TForm1::SpeedButton7Click(QObject*) {
    seek(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
}
