// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology says of each control, the tooltips of the terse ones, and the
// speed buttons' keyboard shortcuts. The captions on screen stay as the definition gives them.
#include "ComboBox.h"
#include "DisplayPins.h"
#include "Edit.h"
#include "Gauge.h"
#include "RichEdit.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "TraceOpening.h"
#include "TrackBar.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QKeySequence>

namespace {

void describe(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

// A terse control tells what it does in its tooltip too.
void describeTerse(QWidget* control, const QString& name, const QString& description) {
    describe(control, name, description);
    control->setToolTip(control->accessibleDescription());
}

// Alt and a letter: no letter typed into the port box, the display or the spin edit carries
// Alt, so a shortcut never takes a keystroke meant for them.
void giveShortcut(tk::SpeedButton* button, Qt::Key letter, const QString& name,
                  const QString& description) {
    describe(button, name, description);
    button->setShortcut(QKeySequence(Qt::ALT | letter));
    button->setToolTip(button->accessibleDescription() + QStringLiteral(" (") +
                       button->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(")"));
}

} // namespace

void TForm1::describeControls() {
    describe(RichEdit1, tr("Change log"), tr("Each change of the port value, with the time"));
    describe(Edit1, tr("Value read from the port"),
             tr("The byte last read from the port named beside it"));
    describe(ComboBox1, tr("Port to read"),
             tr("888 data, 889 status, 890 control, or any port number"));
    ExplainDisplayInPins(Edit1, ComboBox1, TraceHint());
    ComboBox1->setToolTip(ComboBox1->accessibleDescription() + u'\n' + TraceHint());
    describeTerse(CheckBox1, tr("Log changes"), tr("Log every change of the port value"));
    describeTerse(CheckBox2, tr("Invert the tuning code"),
                  tr("Send the tuning code with every bit inverted"));
    describe(ComboBox2, tr("Station"), tr("Tune to a preset station"));
    describeTerse(TrackBar1, tr("Tuning"), tr("Tuning code sent to the receiver, 0 to 255"));
    // Its description and tooltip also say the code, the byte and its frequency (showTuning).
    describeTerse(Gauge1, tr("Tuning code sent"), tr("The code last sent to the receiver"));
    describeTerse(SpinEdit1, tr("Sleep delay in minutes"),
                  tr("Minutes until the sleep timer switches off"));
    describeTerse(TrackBar2, tr("Scan speed"), tr("Milliseconds between two steps of the scan"));
    giveShortcut(SpeedButton1, Qt::Key_U, tr("Tune up"), tr("Tune one step up"));
    giveShortcut(SpeedButton2, Qt::Key_D, tr("Tune down"), tr("Tune one step down"));
    giveShortcut(SpeedButton3, Qt::Key_O, tr("Sleep timer on"),
                 tr("Switch off after the sleep delay"));
    giveShortcut(SpeedButton4, Qt::Key_F, tr("Sleep timer off"),
                 tr("Keep playing: no sleep delay"));
    giveShortcut(SpeedButton5, Qt::Key_M, tr("Mute"), tr("Mute the receiver, or sound it again"));
    giveShortcut(SpeedButton6, Qt::Key_P, tr("Power"), tr("Switch the receiver on or off"));
    giveShortcut(SpeedButton7, Qt::Key_S, tr("Scan"),
                 tr("Scan the band upwards; with Shift, downwards"));
    giveShortcut(SpeedButton8, Qt::Key_T, tr("Stop"), tr("Stop the scan"));
}
