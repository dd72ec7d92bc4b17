// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's definition: every control with its place, size, caption and initial settings,
// laid out in pixels for 96 dots per inch. Handlers are bound only after every initial value
// is set, so building the window raises no events and writes to no port.
#include "Unit1.h"

#include "CalibrationInUse.h"
#include "Colors.h"
#include "ComboBox.h"
#include "DrawAhead.h"
#include "Edit.h"
#include "FieldErrorNotice.h"
#include "FindStationsDialog.h"
#include "Fonts.h"
#include "Gauge.h"
#include "RichEdit.h"
#include "SleepTimeLeft.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "StationBook.h"
#include "StationMenu.h"
#include "StatusLine.h"
#include "Timer.h"
#include "TraceFileChooser.h"
#include "TraceOpening.h"
#include "TraceWindow.h"
#include "TrackBar.h"
#include "TuningFacts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QShortcut>
#include <utility>

namespace {

// Returns the control with its own type, so one expression can make, name and place it. The
// geometry is relative to the control's parent, not to the window.
template <class Control> Control* place(Control* control, const char* name, QRect geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

tk::SpeedButton* speedButton(QWidget* parent, const char* name, QRect geometry,
                             const QString& caption) {
    auto* button = place(new tk::SpeedButton(parent), name, geometry);
    button->setText(caption);
    return button;
}

QLabel* label(QWidget* parent, const char* name, QPoint at, QSize size, const QString& caption,
              bool autoSize) {
    // With autoSize the caption and font decide the size, and of the given rectangle only the
    // position stands.
    auto* control = place(new QLabel(caption, parent), name, QRect(at, size));
    if (autoSize)
        control->adjustSize();
    return control;
}

QGroupBox* groupBox(QWidget* parent, const char* name, QRect geometry) {
    auto* box = place(new QGroupBox(parent), name, geometry);
    box->setFlat(false);
    return box;
}

constexpr int StatusLineHeight = 16;

// What the station list shows before a station is picked.
QString StationPrompt() {
    // Put in the box as its text, never as an item, so it has no index and cannot be taken for a
    // station of the table.
    return QStringLiteral(" Радиостанц.");
}

// What the status line shows first when both go wrong: the port box the user must mend.
constexpr int PortBoxAlert = 0;
constexpr int LogFullAlert = 1;

} // namespace

// createControls comes first because the control pointers have no value until it fills them, and
// bindEvents goes through nearly all of them.
TForm1::TForm1(QWidget* owner) : tk::Form(owner) {
    createControls();
    describeControls();
    bindEvents();
}

void TForm1::createControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("  DORVIKEL  "));
    move(199, 55);
    // Set before any child is made: the children inherit it, and the labels that size themselves
    // measure their captions in it.
    setFont(tk::SansSerif(11));
    QPalette form = palette();
    form.setColor(QPalette::Window, tk::clBtnFace());
    form.setColor(QPalette::WindowText, tk::clWindowText());
    setPalette(form);

    Panel1 = place(new QFrame(this), "Panel1", {0, 0, 329, 233});
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    RichEdit1 = place(new tk::RichEdit(Panel1), "RichEdit1", {8, 8, 204, 136});
    QPalette log = RichEdit1->palette();
    log.setColor(QPalette::Base, tk::clBlack());
    log.setColor(QPalette::Text, tk::clAqua());
    RichEdit1->setPalette(log);
    RichEdit1->setFont(tk::SansSerif(11));

    GroupBox1 = groupBox(Panel1, "GroupBox1", {220, 3, 101, 67});
    Edit1 = place(new tk::Edit(GroupBox1), "Edit1", {6, 21, 37, 21});
    ComboBox1 = place(new tk::ComboBox(GroupBox1), "ComboBox1", {45, 21, 49, 21});
    ComboBox1->addItems({QStringLiteral("888"), QStringLiteral("890"), QStringLiteral("889")});
    // Timer1Timer turns this text into the port number at each tick, so the box starts with a
    // number in it.
    ComboBox1->setText(QStringLiteral("888"));
    Label1 = label(GroupBox1, "Label1", {12, 7}, {63, 13}, QStringLiteral("Data       Port"), true);
    CheckBox1 = place(new QCheckBox(QStringLiteral("см"), GroupBox1), "CheckBox1", {7, 43, 42, 17});

    GroupBox2 = groupBox(Panel1, "GroupBox2", {220, 70, 101, 156});
    ComboBox2 = place(new tk::ComboBox(GroupBox2), "ComboBox2", {4, 11, 93, 21});
    ComboBox2->setText(StationPrompt());
    // Made before showStations below, which reads the table at once to fill ComboBox2.
    Stations = new userfiles::StationBook(this);
    Stations->setObjectName(QStringLiteral("Stations"));
    Calibration = new userfiles::CalibrationInUse(this);
    showStations();

    TrackBar1 = place(new tk::TrackBar(Panel1), "TrackBar1", {2, 159, 215, 25});
    TrackBar1->setRange(0, 255);
    TrackBar1->setTickInterval(10);
    TrackBar1->setThumbLength(13);

    Gauge1 = place(new tk::Gauge(Panel1), "Gauge1", {8, 186, 204, 13});
    // The same range as the slider's, but the gauge holds the byte sent and not the code: with
    // "инв" ticked, code 58 puts it at ~58 & 0xFF = 197.
    Gauge1->setRange(0, 255);
    Gauge1->setBackColor(tk::clWindow());
    Gauge1->setForeColor(tk::clBlue());

    Label3 = label(Panel1, "Label3", {78, 145}, {53, 13}, QStringLiteral("настройка"), true);
    // Keeps the given size, not the caption's, and starts at the gauge's left edge, x = 8.
    Label4 = label(Panel1, "Label4", {8, 205}, {209, 17},
                   QStringLiteral("100 ---- 101 ---- 102 ---- 103 ---- 104 ---- 105"), false);

    Timer1 = new tk::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // In milliseconds, like the other timers' intervals. Timer2 and Timer3 are switched off below;
    // this one is not.
    Timer1->setInterval(1);

    SpeedButton1 = speedButton(GroupBox2, "SpeedButton1", {8, 88, 41, 18}, QStringLiteral("+"));
    SpeedButton1->setFont(tk::SansSerif(16));
    SpeedButton2 = speedButton(GroupBox2, "SpeedButton2", {52, 87, 40, 18}, QStringLiteral("-"));
    SpeedButton2->setFont(tk::SansSerif(16, true));

    SpinEdit1 = place(new tk::SpinEdit(GroupBox2), "SpinEdit1", {6, 62, 41, 22});
    // Minutes until the sleep timer fires. The lower end keeps Timer2's interval above zero; the
    // upper end gives 999999 * 60000 = 59,999,940,000 ms, beyond 32 bits, which is why MsPerMinute
    // is a 64-bit value.
    SpinEdit1->setRange(1, 999999);
    SpinEdit1->setIncrement(1);
    SpinEdit1->setValue(10);

    SpeedButton3 = speedButton(GroupBox2, "SpeedButton3", {50, 63, 20, 18}, QStringLiteral("on"));
    SpeedButton3->setGroupIndex(1);
    SpeedButton4 = speedButton(GroupBox2, "SpeedButton4", {73, 63, 20, 18}, QStringLiteral("of"));
    SpeedButton4->setGroupIndex(1);
    // Starts latched to agree with Timer2, which starts disabled.
    SpeedButton4->setLatched(true);

    Label5 = label(GroupBox2, "Label5", {12, 31}, {78, 13}, QStringLiteral("Скорость скан."), true);

    SpeedButton5 = speedButton(GroupBox2, "SpeedButton5", {8, 129, 41, 18}, QStringLiteral("MUTE"));
    SpeedButton6 =
        speedButton(GroupBox2, "SpeedButton6", {52, 129, 40, 18}, QStringLiteral("Power"));

    Timer2 = new tk::Timer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setEnabled(false);
    // Holds only until FormActivate or SpinEdit1Change sets the interval from SpinEdit1: 10
    // minutes at first, 600000 ms.
    Timer2->setInterval(1000);

    SpeedButton7 = speedButton(GroupBox2, "SpeedButton7", {8, 108, 41, 18}, QStringLiteral("Scan"));
    SpeedButton8 =
        speedButton(GroupBox2, "SpeedButton8", {52, 108, 40, 18}, QStringLiteral("Stop"));

    TrackBar2 = place(new tk::TrackBar(GroupBox2), "TrackBar2", {2, 43, 96, 12});
    TrackBar2->setRange(1, 500);
    // The scan's step in milliseconds. TrackBar2Change is not bound yet, so this does not reach
    // Timer3, and Timer3's own first interval below must be kept equal by hand. At 100 ms a round
    // of the 254 codes takes about 25 seconds.
    TrackBar2->setPosition(100);
    TrackBar2->setTickInterval(100);
    TrackBar2->setThumbLength(10);

    Timer3 = new tk::Timer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setEnabled(false);
    Timer3->setInterval(100);

    CheckBox2 =
        place(new QCheckBox(QStringLiteral("инв"), GroupBox1), "CheckBox2", {52, 44, 40, 17});

    // Made here and not with the trace window, so that askFilesOn has an object to pass the bus to
    // before any trace is opened.
    traceFiles_ = new traceview::TraceFileChooser(*this);

    StatusLine = place(new tk::StatusLine(this), "StatusLine", {4, 233, 325, StatusLineHeight});
    Timer1->setErrorNotice(new tk::FieldErrorNotice(ComboBox1, Edit1, StatusLine, PortBoxAlert));
    // Directly below the status line: 233 + 16 = 249, ending at 265, the window's fixed height.
    TuningLine =
        place(new QLabel(this), "TuningLine", {4, 233 + StatusLineHeight, 325, StatusLineHeight});
    // Keeps QLabel from guessing whether the text is markup.
    TuningLine->setTextFormat(Qt::PlainText);
    RichEdit1->setGapLine(&TForm1::logGapLine);
    connect(RichEdit1, &tk::RichEdit::noticeChanged, StatusLine,
            [this](const QString& notice) { StatusLine->setAlert(LogFullAlert, notice); });

    // Each call puts its second widget right after its first, so the pairs must follow on from one
    // another in this order. It also brings CheckBox2, made late, to its place after CheckBox1.
    setTabOrder(RichEdit1, Edit1);
    setTabOrder(Edit1, ComboBox1);
    setTabOrder(ComboBox1, CheckBox1);
    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, ComboBox2);
    setTabOrder(ComboBox2, SpinEdit1);
    setTabOrder(SpinEdit1, TrackBar2);
    setTabOrder(TrackBar2, TrackBar1);

    // The definition's fixed size, with the status line and the tuning line below it.
    setFixedSize(329, 233 + 2 * StatusLineHeight);
}

void TForm1::bindEvents() {
    onActivate = tk::Handler(this, &TForm1::FormActivate);
    connect(Stations, &userfiles::StationBook::tableChanged, this, &TForm1::showStations);
    // A new calibration changes the frequency shown although no byte is sent, so the slider's
    // handler would not bring it up to date.
    connect(Calibration, &userfiles::CalibrationInUse::changed, this, &TForm1::showTuning);
    (new StationMenu(*ComboBox2, {*TrackBar1, *Gauge1, *CheckBox2}, *Stations, *Calibration))
        ->offerBand({[this](int direction) { seek(direction); }, [this] { findStations(); },
                     [this] { return Carrier.has_value(); }});
    // Said once by hand, as no slider change has run TrackBar1Change yet and the tuning line would
    // stay blank. It only reads the controls and sends nothing.
    showTuning();
    // From here on a change of the slider, also one made by setPosition, sends a byte to the data
    // port.
    TrackBar1->onChange = tk::Handler(this, &TForm1::TrackBar1Change);
    Timer1->onTimer = tk::Handler(this, &TForm1::Timer1Timer);
    // A tick's path: Timer1Timer reads the port and publishes the sample, showSample writes it
    // into Edit1, and the change of that text runs Edit1Change, which logs it while CheckBox1 is
    // ticked.
    display_ =
        monitorSamples_.listen([this](const trace::MonitorSample& sample) { showSample(sample); });
    Edit1->onChange = tk::Handler(this, &TForm1::Edit1Change);
    SpeedButton1->onClick = tk::Handler(this, &TForm1::SpeedButton1Click);
    SpeedButton2->onClick = tk::Handler(this, &TForm1::SpeedButton2Click);
    ComboBox2->onClick = tk::Handler(this, &TForm1::ComboBox2Click);
    SpeedButton6->onClick = tk::Handler(this, &TForm1::SpeedButton6Click);
    SpinEdit1->onChange = tk::Handler(this, &TForm1::SpinEdit1Change);
    SpeedButton3->onClick = tk::Handler(this, &TForm1::SpeedButton3Click);
    SpeedButton4->onClick = tk::Handler(this, &TForm1::SpeedButton4Click);
    Timer2->onTimer = tk::Handler(this, &TForm1::Timer2Timer);
    SpeedButton5->onClick = tk::Handler(this, &TForm1::SpeedButton5Click);
    TrackBar2->onChange = tk::Handler(this, &TForm1::TrackBar2Change);
    Timer3->onTimer = tk::Handler(this, &TForm1::Timer3Timer);
    SpeedButton8->onClick = tk::Handler(this, &TForm1::SpeedButton8Click);
    SpeedButton7->onClick = tk::Handler(this, &TForm1::SpeedButton7Click);
    // Shift+Scan from the keyboard: the click of Alt+S comes once the keys are up again.
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_S), this),
            &QShortcut::activated, this, [this] { seek(-1); });
    // The port box's context menu belongs to the line edit inside it, so that is the field to
    // watch. The box must stay editable: lineEdit() is null otherwise, and TraceMenuEntry uses the
    // pointer at once.
    OfferTrace(this, {Edit1, ComboBox1->lineEdit()}, [this] { showTrace(); });
    // The text is kept because showPortWay rebuilds the same line later; an empty text drops out
    // of it.
    new SleepTimeLeft(*Timer2, *SpinEdit1, [this](const QString& text) {
        sleepTimeLeft_ = text;
        showStatusFact();
    });
}

// The list's items follow the stations in use. The station the list showed stays shown, at
// its new place; one no longer in the list gives way to the prompt, as a new list shows, so
// that the box never names a station the list lacks. Text typed over the box stays.
void TForm1::showStations() {
    // All three are read before clear() loses them. The text shown differs from the picked item's
    // when something was typed over it, or when nothing is picked and the prompt stands there.
    const QString shown = ComboBox2->text();
    const int index = ComboBox2->itemIndex();
    const QString picked = index >= 0 ? ComboBox2->itemText(index) : QString();
    const QStringList names = userfiles::StationNames(Stations->table());
    ComboBox2->clear();
    ComboBox2->addItems(names);
    // Looked up by name, since the place may have changed: a station picked at 2 may now be at 0.
    // Of two equal names the first is taken. Nothing picked gives -1 without a search, so a
    // station with an empty name is not matched by mistake.
    const int place = picked.isEmpty() ? -1 : static_cast<int>(names.indexOf(picked));
    // Set even when it is -1, so that refilling the list leaves no other item picked.
    ComboBox2->setCurrentIndex(place);
    // Typed text, or the prompt, differs from the picked name and is put back over whatever the
    // index has just shown. When they are equal and the name is gone, or both are empty, the
    // prompt takes over.
    if (shown != picked)
        ComboBox2->setText(shown);
    else if (place < 0)
        ComboBox2->setText(StationPrompt());
}

void TForm1::askFilesOn(const QDBusConnection& bus) {
    traceFiles_->askPortalOn(bus);
}

void TForm1::prepareTrace() {
    // Either pointer means the window exists already, so calling this again, or after the first
    // opening, makes no second one.
    if (traceWindow_ || traceAhead_)
        return;
    // Kept apart from traceWindow_, so that traceWindow() stays null until the trace is really
    // opened.
    traceAhead_ = new traceview::TraceWindow(this);
    traceview::DrawAheadInSlices(*traceAhead_);
}

void TForm1::showTrace() {
    if (!traceWindow_) {
        // Hands the prepared window over and leaves traceAhead_ null, so one pointer at a time
        // holds it. If none was prepared, it is made now.
        traceWindow_ =
            traceAhead_ ? std::exchange(traceAhead_, nullptr) : new traceview::TraceWindow(this);
        // Done once, at the first opening. lastSent_ supplies the last byte written to each port
        // before now, which sentBytes_ has already published and will not bring again.
        traceWindow_->record(monitorSamples_, sentBytes_, lastSent_);
        traceWindow_->setFileChooser(
            [files = traceFiles_](QWidget* parent,
                                  const std::function<void(const QString&)>& chosen) {
                files->choose(parent, chosen);
            });
    }
    // Outside the condition, so that asking again brings back a trace that was closed or lies
    // behind other windows.
    traceWindow_->show();
    traceWindow_->raise();
    traceWindow_->activateWindow();
}

void TForm1::findStations() {
    // *Carrier below needs a value; without a carrier pin there is nothing to sweep for.
    if (!Carrier)
        return;
    // The pointer alone is not enough: a dialog just closed may still exist for a moment, hidden,
    // until its deletion is carried out.
    if (findStations_ && findStations_->isVisible()) {
        findStations_->raise();
        findStations_->activateWindow();
        return;
    }
    // The sweep has the tuning to itself.
    Timer3->setEnabled(false);
    // The step time is the slider's position at this moment, passed as a plain number.
    findStations_ =
        new FindStationsDialog(*this, *TrackBar1, TrackBar2->position(), *Carrier, *Stations,
                               [this](int code) { return frequencyName(code); });
    // The dialog deletes itself on closing, and findStations_, a QPointer, then turns null by
    // itself, so findStationsDialog() gives no dangling pointer.
    findStations_->setAttribute(Qt::WA_DeleteOnClose);
    findStations_->open();
}

// A station found on a code is named for its frequency, where the calibration knows it: of the
// byte the receiver got, "инв" applied.
QString TForm1::frequencyName(int code) const {
    const std::optional<userfiles::Calibration>& calibration = Calibration->calibration();
    // Having no calibration is expressed as a frequency below the band, so the one test that
    // follows covers both cases. With "инв" ticked, code 58 is looked up as byte 197.
    const userfiles::CodeFrequency frequency =
        calibration ? calibration->frequencyOf(CheckBox2->isChecked() ? ~code & 0xFF : code)
                    : userfiles::CodeFrequency{userfiles::CodeFrequency::Side::Below};
    if (frequency.side != userfiles::CodeFrequency::Side::Within)
        return QString();
    return tr("%1 MHz").arg(userfiles::MegahertzText(frequency.kHz, frequency.decimals));
}

FindStationsDialog* TForm1::findStationsDialog() const {
    return findStations_;
}

// The code and the byte are what the slider and the gauge hold; the frequency is the byte's,
// as the receiver got it.
void TForm1::showTuning() {
    const int code = TrackBar1->position();
    // Read from the gauge and not worked out from CheckBox2: ticking "инв" alone sends nothing, so
    // the line must go on saying the byte last sent. TrackBar1Change sets the gauge before it
    // calls this for the same reason.
    const int sent = Gauge1->progress();
    const std::optional<userfiles::Calibration>& calibration = Calibration->calibration();
    TuningLine->setText(TuningFacts::line(code, sent, calibration));
    const QString mhz = TuningFacts::frequency(calibration, sent);
    const QString facts = TuningFacts::codeAndByte(code, sent);
    const QString gauge = tr("The code last sent to the receiver");
    // Reads, for example, "The code last sent to the receiver: code 58, sent 197 (inverted), ≈
    // 101.4 MHz"; without a calibration it ends after the byte.
    Gauge1->setAccessibleDescription(gauge + QStringLiteral(": ") +
                                     (mhz.isEmpty() ? facts : facts + QStringLiteral(", ") + mhz));
    Gauge1->setToolTip(Gauge1->accessibleDescription());
}

// Both texts are kept, because each change of the sleep time builds the status line anew from
// them.
void TForm1::showPortWay(const QString& way, const QString& details) {
    portWay_ = tr("Port: %1").arg(way);
    portDetails_ = details;
    showStatusFact();
}

// The sleep timer's time left comes first: it is short and changes, where the port's way is
// long enough to be cut at the line's end.
void TForm1::showStatusFact() {
    QStringList parts;
    // Empty parts are passed over, so no separator stands alone when the sleep timer has nothing
    // to say or the port's way is not known yet.
    for (const QString& part : {sleepTimeLeft_, portWay_})
        if (!part.isEmpty())
            parts.append(part);
    StatusLine->setFact(parts.join(QStringLiteral(" · ")), portDetails_);
}
