// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colors.h"
#include "Gauge.h"
#include "KeptWrites.h"
#include "SpeedButton.h"
#include "TrackBar.h"
#include "Unit1.h"
#include "io.h"

#include <QCheckBox>
#include <QCloseEvent>

// As Power and MUTE would have left the controls, and as TrackBar1Change leaves the gauge, but
// with no handler raised: the receiver already is so.
void TForm1::showReceiverAsLeft() {
    // A start happens once, before the window is first shown: a settings file taken in again
    // while the panel runs does not start it again.
    if (keepsTuning_ || isVisible())
        return;
    keepsTuning_ = true;
    const std::optional<io::ReceiverAsLeft> left = io::AsLeft();
    if (left && left->data) {
        CheckBox2->setChecked(left->inverted);
        TrackBar1->loadPosition(left->inverted ? ~*left->data & 0xFF : *left->data);
        Gauge1->setProgress(*left->data);
        showTuning();
    }
    if (left && left->powerOn()) {
        SpeedButton6->setFontColor(tk::clRed());
        Gauge1->setBackColor(tk::clLime());
        SpeedButton6->setTag(1);
    }
    if (left && left->muted()) {
        SpeedButton5->setFontColor(tk::clRed());
        SpeedButton5->setTag(1);
    }
    io::KeepTuning(CheckBox2->isChecked());
}

// The close waits for the receiver's lines to be on the disk: nothing kept is lost.
void TForm1::closeEvent(QCloseEvent* event) {
    tk::Form::closeEvent(event);
    if (!event->isAccepted())
        return;
    if (keepsTuning_)
        io::KeepTuning(CheckBox2->isChecked());
    io::SettleKeptWrites();
}
