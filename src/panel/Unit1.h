// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CarrierPin.h"
#include "Form.h"
#include "SampleStream.h"

#include <optional>

// The controls are named here only: a file that uses one includes its header, so a change to
// one control rebuilds only what uses it.
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
namespace tk {
class ComboBox;
class Edit;
class Gauge;
class RichEdit;
class SpeedButton;
class SpinEdit;
class StatusLine;
class Timer;
class TrackBar;
} // namespace tk
namespace stations {
class StationBook;
}
namespace traceview {
class TraceFileChooser;
class TraceWindow;
} // namespace traceview

// The main window: the controls hold all of the panel's state, and each handler turns one
// event into port traffic, log lines or timer settings.
class TForm1 : public tk::Form {
    Q_OBJECT

public:
    explicit TForm1(QWidget* owner = nullptr);

    // Tells the user which way of reaching the port is in use; the details go in the tooltip.
    void showPortWay(const QString& way, const QString& details);

    // Every read of the monitor (Timer1), for the display and anyone else who listens.
    trace::SampleStream& monitorSamples() { return monitorSamples_; }

    // The port's trace in a window of its own, made and recording from its first opening on;
    // opening it changes nothing of the panel.
    void showTrace();
    traceview::TraceWindow* traceWindow() const { return traceWindow_; }

    // Makes the trace's file dialog, which stops the event loop for tens of milliseconds while
    // it is made and first drawn, ahead of its first opening, so that a recording the user
    // saves loses no ticks to it. For once the window has painted, where the start stands
    // still anyway.
    void prepareAhead();

    // "start = as left": the controls show the receiver as the last run left it, told by the
    // way to the port and written to it not at all; where the way cannot tell, the window
    // stays as its table says. From then on, and at the close, the tuning is kept for the next
    // start. Only before the window is first shown, and once.
    void showReceiverAsLeft();

    QFrame* Panel1;
    tk::RichEdit* RichEdit1;
    QGroupBox* GroupBox1;
    tk::Edit* Edit1;
    tk::ComboBox* ComboBox1;
    QLabel* Label1;
    QCheckBox* CheckBox1;
    QGroupBox* GroupBox2;
    tk::ComboBox* ComboBox2;
    tk::TrackBar* TrackBar1;
    tk::Gauge* Gauge1;
    QLabel* Label3;
    QLabel* Label4;
    tk::Timer* Timer1;
    tk::SpeedButton* SpeedButton1;
    tk::SpeedButton* SpeedButton2;
    tk::SpinEdit* SpinEdit1;
    tk::SpeedButton* SpeedButton3;
    tk::SpeedButton* SpeedButton4;
    QLabel* Label5;
    tk::SpeedButton* SpeedButton5;
    tk::SpeedButton* SpeedButton6;
    tk::Timer* Timer2;
    tk::SpeedButton* SpeedButton7;
    tk::SpeedButton* SpeedButton8;
    tk::TrackBar* TrackBar2;
    tk::Timer* Timer3;
    QCheckBox* CheckBox2;
    tk::StatusLine* StatusLine;
    // The station list's names and codes: the built-in stations until the start-up gives it
    // the user's file.
    stations::StationBook* Stations;
    // The receiver's carrier on a status pin, when the user's settings name one: Scan stops on
    // the first code that shows it.
    std::optional<stations::CarrierPin> Carrier;

    void TrackBar1Change(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void Edit1Change(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void ComboBox2Click(QObject* Sender);
    void SpeedButton6Click(QObject* Sender);
    void SpinEdit1Change(QObject* Sender);
    void FormActivate(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    void Timer2Timer(QObject* Sender);
    void SpeedButton5Click(QObject* Sender);
    void TrackBar2Change(QObject* Sender);
    void Timer3Timer(QObject* Sender);
    void SpeedButton8Click(QObject* Sender);
    void SpeedButton7Click(QObject* Sender);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static QString logGapLine(int linesLeftOut);
    QString carrierLine(int code) const;
    void createControls();
    void describeControls();
    void bindEvents();
    void showStations();
    void showSample(const trace::MonitorSample& sample);
    void showStatusFact();

    // Set by Scan: the step after it moves on from a carrier the last scan stopped at.
    bool scanStarted_ = false;
    // Set by a start as left: the close keeps the tuning for the next one.
    bool keepsTuning_ = false;

    trace::SampleStream monitorSamples_;
    trace::Subscription display_;
    traceview::TraceWindow* traceWindow_ = nullptr;
    traceview::TraceFileChooser* traceFiles_ = nullptr;
    QString portWay_;
    QString portDetails_;
    QString sleepTimeLeft_;
};
