// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CarrierPin.h"
#include "Form.h"
#include "SampleStream.h"

#include <QPointer>
#include <optional>
#include <vector>

class QDBusConnection;

// The controls are named here only: a file that uses one includes its header, so a change to
// one control rebuilds only what uses it.
class FindStationsDialog;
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
namespace userfiles {
class CalibrationInUse;
class StationBook;
} // namespace userfiles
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
    // Every byte the panel writes to the data and the control register, when it writes it, on
    // the monitor's clock.
    trace::SampleStream& sentBytes() { return sentBytes_; }

    // The port's trace in a window of its own, made and recording from its first opening on;
    // opening it changes nothing of the panel.
    void showTrace();
    traceview::TraceWindow* traceWindow() const { return traceWindow_; }
    // Makes the trace window ahead, hidden and recording nothing until it is first opened, and
    // draws its parts once, a part a turn of the loop, so that the opening costs the monitor
    // little. No window of the system's exists for it until then: a screen reader sees nothing
    // of it.
    void prepareTrace();
    // The trace's "Save..." asks the desktop's file chooser portal on `bus` first, so that
    // choosing a file costs the monitor nothing.
    void askFilesOn(const QDBusConnection& bus);

    // "start = as left": the controls show the receiver as the last run left it, told by the
    // way to the port and written to it not at all; where the way cannot tell, the window
    // stays as its table says. From then on, and at the close, the tuning is kept for the next
    // start. Only before the window is first shown, and once.
    void showReceiverAsLeft();

    // Says the code, the byte sent and its frequency again: the slider's change does, and so
    // must whatever sets the gauge without sending (a start as left, a window put back to its
    // start).
    void showTuning();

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
    userfiles::StationBook* Stations;
    // The receiver's carrier on a status pin, when the user's settings name one: Scan is then
    // a seek, which stops in the middle of the next carrier's run of codes.
    std::optional<userfiles::CarrierPin> Carrier;
    // The band in MHz, when the user's settings give a calibration: the gauge's tooltip, the
    // tuning line and the station menu then say the frequency of the byte sent.
    userfiles::CalibrationInUse* Calibration;
    // The line below the status line: the code, the byte sent and its frequency.
    QLabel* TuningLine;

    // Scan up the band (1) or down it (-1), as Scan and Shift+Scan start it.
    Q_INVOKABLE void seek(int direction);
    // Opens "Find stations...", which sweeps the band for the carrier pin; one at a time.
    void findStations();
    FindStationsDialog* findStationsDialog() const;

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
    QString frequencyName(int code) const;
    void showSample(const trace::MonitorSample& sample);
    void showStatusFact();
    void send(int port, int value);

    // Set by a start as left: the close keeps the tuning for the next one.
    bool keepsTuning_ = false;
    // One step of the scan in its direction, round the band's codes 1 to 254.
    void scanStep();
    // With a carrier pin: what the step's wait showed at the code tuned to. True when the seek
    // has stopped, on the middle of the carrier's run.
    bool seekFound(bool carrier);

    // A seek first leaves the carrier it starts on, then looks for the next one, then crosses
    // its run of codes to the far edge.
    enum class SeekPhase { Leaving, Looking, Crossing };
    int scanDirection_ = 1;
    SeekPhase seekPhase_ = SeekPhase::Leaving;
    int runStart_ = 0;
    int runLength_ = 0;

    trace::SampleStream monitorSamples_;
    trace::SampleStream sentBytes_;
    // The last byte written to each register, for the trace window that opens late.
    std::vector<trace::MonitorSample> lastSent_;
    trace::Subscription display_;
    traceview::TraceWindow* traceWindow_ = nullptr;
    traceview::TraceWindow* traceAhead_ = nullptr;
    traceview::TraceFileChooser* traceFiles_ = nullptr;
    QString portWay_;
    QString portDetails_;
    QString sleepTimeLeft_;
    QPointer<FindStationsDialog> findStations_;
};
