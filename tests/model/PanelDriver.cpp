// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelDriver.h"

#include "BusObject.h"
#include "Colors.h"
#include "ComboBox.h"
#include "Edit.h"
#include "FieldErrorNotice.h"
#include "FindStationsDialog.h"
#include "Gauge.h"
#include "MprisAdaptors.h"
#include "PanelAdaptor.h"
#include "Player.h"
#include "PortAccess.h"
#include "PortLossNotice.h"
#include "RichEdit.h"
#include "SimulatedReceiver.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "StationBook.h"
#include "StationMenu.h"
#include "StatusLine.h"
#include "Timer.h"
#include "TraceCanvas.h"
#include "TraceWindow.h"
#include "TrackBar.h"
#include "TurnWheel.h"
#include "Unit1.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <cstdio>

namespace {

constexpr std::chrono::milliseconds OneMs(1);

const Qt::Key SliderKeyCodes[] = {Qt::Key_Right,    Qt::Key_Left, Qt::Key_PageUp,
                                  Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

QWidget* focused(QWidget* otherwise) {
    QWidget* widget = QApplication::focusWidget();
    return widget ? widget : otherwise;
}

// Where a key pressed in a window goes: its focused control, or the window itself.
QWidget* keysIn(QWidget* window) {
    QWidget* widget = QApplication::focusWidget();
    return widget && widget->window() == window ? widget : window;
}

// Waits for the platform's word that the window has the focus.
void awaitFocus(const QWidget* window) {
    for (int round = 0; round < 100 && QGuiApplication::focusWindow() != window->windowHandle();
         ++round)
        QCoreApplication::processEvents();
}

// Clicks into a field and selects its whole text; then types over it, a key a character, to
// whatever has the focus, or deletes it when there is nothing to type.
void typeOver(QWidget* field, const std::u16string& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(focused(field), Qt::Key_A, Qt::ControlModifier);
    if (text.empty())
        QTest::keyClick(focused(field), Qt::Key_Backspace);
    for (char16_t c : text)
        QTest::sendKeyEvent(QTest::Click, focused(field), Qt::Key_unknown, QString(QChar(c)),
                            Qt::NoModifier);
}

// Moves the focus to a control for the keys that follow: a click into a box's text, or else a
// screen reader's focus action, which moves nothing else.
void giveFocus(QWidget* control) {
    if (control->hasFocus())
        return;
    if (auto* box = qobject_cast<QComboBox*>(control))
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    else
        QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
            QAccessibleActionInterface::setFocusAction());
}

// Delivers at once the next event a control's own timer would, on the real clock: Qt keeps a
// button's animated click and its repeat while held on timers the manual clock does not
// drive. Says whether there was one.
bool fireOwnTimer(QObject* control) {
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(control);
    if (timers.isEmpty())
        return false;
    QTimerEvent event(timers.front().timerId);
    QCoreApplication::sendEvent(control, &event);
    return true;
}

// The offscreen platform says, at every opened list, what it cannot do (grab the keyboard,
// raise a window); that says nothing about the panel.
QtMessageHandler passOn = nullptr;

void withoutPlatformNotes(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (passOn)
        passOn(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The slider's geometry as its style lays it out, the way QSlider asks for it.
QStyleOptionSlider optionOf(const tk::TrackBar* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = slider->orientation();
    option.state |= QStyle::State_Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = false;
    option.direction = slider->layoutDirection();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    return option;
}

QRect partOf(const tk::TrackBar* slider, QStyle::SubControl part) {
    const QStyleOptionSlider option = optionOf(slider);
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, part, slider);
}

// Where the hand grips the thumb: its middle.
QPoint grip(const tk::TrackBar* slider) {
    return partOf(slider, QStyle::SC_SliderHandle).center();
}

// A click in a slider lands within it.
int across(const tk::TrackBar* slider, int x) {
    return std::clamp(x, 0, slider->width() - 1);
}

// Opens a combo box's list with a click on its arrow, moves the pointer to an item and clicks
// it. The list ignores a release until the pointer has travelled from where it opened the list,
// or until a timer of its own has run: the move ends that wait as a user's hand does, so the
// pick needs neither the event loop nor the real clock, and nothing the platform has queued
// (a window's activation, which closes a list) can come in between.
void pickFromList(QComboBox* box, int index) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* list = box->view();
    QWidget* items = list->viewport();
    // A long list opens scrolled to the item shown: the one asked for is scrolled into view
    // first, as a user scrolls to it.
    list->scrollTo(list->model()->index(index, 0));
    const QPoint item = list->visualRect(list->model()->index(index, 0)).center();
    QMouseEvent move(QEvent::MouseMove, item, items->mapToGlobal(item), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&move);
    QApplication::sendEvent(items, &move);
    QTest::mouseClick(items, Qt::LeftButton, {}, item);
}

// A notch of the wheel over a widget.
void wheel(QWidget* widget, QPoint at, int notches) {
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

QLocale localeOf(RunLocale locale) {
    return locale == RunLocale::Finnish ? QLocale(QLocale::Finnish, QLocale::Finland)
                                        : QLocale::c();
}

std::string colourName(const QColor& colour) {
    if (colour == QColor(255, 0, 0))
        return "clRed";
    if (colour == QColor(0, 255, 0))
        return "clLime";
    if (colour == QApplication::palette().color(QPalette::Base))
        return "clWindow";
    if (colour == QApplication::palette().color(QPalette::WindowText))
        return "clWindowText";
    return colour.name().toStdString();
}

} // namespace

void PanelDriver::Device::failIfUnplugged() const {
    if (unplugged_)
        throw io::DeviceLost(DeviceLostReason);
}

std::uint8_t PanelDriver::Device::read(std::uint16_t port) {
    failIfUnplugged();
    return static_cast<std::uint8_t>(receiver_.read(port));
}

void PanelDriver::Device::write(std::uint16_t port, std::uint8_t value) {
    failIfUnplugged();
    receiver_.write(port, value);
}

void PanelDriver::Device::reset() {
    receiver_ = TestReceiver();
    unplugged_ = false;
}

PanelDriver::Port::Port(Trace& trace) : Port(std::make_unique<Device>(), trace) {}

PanelDriver::Port::Port(std::unique_ptr<Device> device, Trace& trace)
    : device_(device.get()), way_(std::move(device)), trace_(trace) {}

std::uint8_t PanelDriver::Port::read(std::uint16_t port) {
    const std::uint8_t value = way_.read(port);
    trace_.read(port, value);
    return value;
}

void PanelDriver::Port::write(std::uint16_t port, std::uint8_t value) {
    way_.write(port, value);
    trace_.write(port, value);
}

PanelDriver::Playing::Playing(PanelDriver& driver)
    : port_(*driver.port_),
      errors_([&driver, show = tk::ErrorPresenterSetting()](const QString& message) {
          driver.errorReports_.push_back(message.toStdU16String());
          // As the program reports it: in a modal box once the event is done, or counted into
          // the box already queued or up.
          if (driver.boxesShown_) {
              show(message);
              if (!driver.boxQueued_ &&
                  !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                  driver.queueBox();
          }
      }),
      clock_([&driver] {
          const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
              driver.timers_.now() - driver.origin_);
          return QTime(9, 5, 7).addMSecs(static_cast<int>(ms.count() % (24 * 60 * 60 * 1000)));
      }),
      passOn_(qInstallMessageHandler(withoutPlatformNotes)),
      doubleClickMs_(QApplication::doubleClickInterval()) {
    if (passOn_ != withoutPlatformNotes)
        passOn = passOn_;
    QLocale::setDefault(localeOf(driver.locale_));
    QApplication::setDoubleClickInterval(0);
}

PanelDriver::Playing::~Playing() {
    QApplication::setDoubleClickInterval(doubleClickMs_);
    qInstallMessageHandler(passOn_);
    QApplication::clipboard()->clear();
    QLocale::setDefault(QLocale::c());
}

PanelDriver::PanelDriver(RunLocale locale) : locale_(locale) {
    const Playing playing(*this);
    {
        // The timers join the manual clock as the window creates them.
        const tk::ScopedTimerEngine manualClock(timers_);
        form_ = std::make_unique<TForm1>();
    }
    // As the start-up does: the simulated band follows the list in use, edits too.
    connect(form_->Stations, &userfiles::StationBook::tableChanged, this, [this] {
        std::vector<int>& codes = io::SimulatedStationCodes();
        codes.clear();
        for (const userfiles::Station& station : form_->Stations->table())
            codes.push_back(station.code);
    });
    recordingReads_ = form_->monitorSamples().listen(
        [this](const trace::MonitorSample& sample) { recording_.add(sample); });
    recordingSent_ = form_->sentBytes().listen(
        [this](const trace::MonitorSample& byte) { recording_.addSent(byte); });
    openTraceWindow();
    controls_ = std::make_unique<remote::Controls>(*form_);
    takeCallsFromOutside();
    plugIn();
    form_->installEventFilter(this);
    QTextDocument* log = form_->RichEdit1->document();
    connect(log, &QTextDocument::blockCountChanged, this,
            [this](int lines) { trace_.logLines(lines); });
    connect(log, &QTextDocument::contentsChange, this, [this, log](int position, int, int) {
        const int line = std::max(log->findBlock(position).blockNumber(), 0);
        logFrom_ = std::min(logFrom_, static_cast<std::size_t>(line));
    });
    form_->show();
    form_->activateWindow();
    awaitFocus(form_.get());
    form_->RichEdit1->setFocus(Qt::ActiveWindowFocusReason);
    TForm1& f = *form_;
    start_ = {f.ComboBox1->text(),  f.ComboBox2->text(),     f.Edit1->text(),
              f.SpinEdit1->value(), f.TrackBar1->position(), f.TrackBar2->position()};
}

PanelDriver::~PanelDriver() {
    const Playing playing(*this);
    bus_.reset();
    player_.reset();
    controls_.reset();
    traceWindow_.reset();
    form_.reset();
}

void PanelDriver::useStations(const std::vector<RunStation>& stations) {
    // As the start-up does: the simulated band's stations where the list puts them. The band is
    // the whole process's, which another driver's run may have moved.
    std::vector<int>& codes = io::SimulatedStationCodes();
    codes.clear();
    for (const RunStation& station : stations.empty() ? BuiltInStations() : stations)
        codes.push_back(station.code);
    // Written and read again only when the run needs another list than the file holds: each
    // writing is seen again by the list's watch of its file, later in the run.
    if (stationFile_ == stations)
        return;
    stationFile_ = stations;
    const QString path = configuration_.filePath(QStringLiteral("stations"));
    QFile::remove(path);
    if (!stations.empty()) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        for (const RunStation& station : stations)
            file.write(QByteArray::number(station.code) + ' ' +
                       QString::fromStdU16String(station.name).toUtf8() + '\n');
    }
    form_->Stations->useFile(path);
}

// The Menu key on the focused list, the item's letter, the name typed and Enter; a letter of a
// disabled item leaves the menu open, and a name refused leaves the dialog asking again: Escape
// closes either.
void PanelDriver::useStationMenu(int item, const std::u16string& name, bool enter) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return;
    static const Qt::Key letters[] = {Qt::Key_S, Qt::Key_R, Qt::Key_M, Qt::Key_U,
                                      Qt::Key_D, Qt::Key_N, Qt::Key_F};
    QTest::keyClick(menu, letters[item]);
    if (QApplication::activePopupWidget() == menu) {
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    if (item == FindStations) {
        sweepThenClose(enter);
        return;
    }
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    auto* field = dialog->findChild<QLineEdit*>();
    field->selectAll();
    for (const char16_t c : name)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(QChar(c)),
                            Qt::NoModifier);
    QTest::keyClick(field, Qt::Key_Return);
    if (auto* again = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
        QTest::keyClick(again->findChild<QLineEdit*>(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
}

// The whole sweep at the scan's speed, then Enter (the stations found added) or Escape to the
// window that takes the keys; a dialog that stays (a name refused) is closed with Escape.
void PanelDriver::sweepThenClose(bool enter) {
    FindStationsDialog* dialog = form_->findStationsDialog();
    if (!dialog)
        return;
    advance(256 * form_->TrackBar2->position());
    const auto press = [dialog](Qt::Key key) {
        if (dialog->isVisible())
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, key);
    };
    if (closed())
        return;
    if (enter)
        press(Qt::Key_Return);
    press(Qt::Key_Escape);
    QCoreApplication::processEvents();
}

void PanelDriver::useCarrier(const std::optional<RunCarrier>& carrier) {
    if (carrier)
        form_->Carrier = userfiles::CarrierPin{carrier->pin, carrier->high};
    else
        form_->Carrier.reset();
}

bool PanelDriver::reset() {
    TForm1& f = *form_;
    if (closed())
        return false;
    // An adapter pulled out is plugged in again before anything here reaches the port; a device
    // lost is replaced, as at a new start.
    port_->device().reset();
    if (port_->way().fellBack()) {
        if (QWidget* shown = notice())
            shown->close();
        port_ = std::make_unique<Port>(trace_);
        plugIn();
    }
    const Playing playing(*this);
    // Logging off first, so that putting the display back logs nothing; the focus to the log
    // before the spin edit is set, as leaving it may change its text.
    f.CheckBox1->setChecked(false);
    f.CheckBox2->setChecked(false);
    f.activateWindow();
    awaitFocus(&f);
    f.RichEdit1->setFocus(Qt::ActiveWindowFocusReason);
    f.Timer2->setEnabled(false);
    f.Timer3->setEnabled(false);
    f.SpeedButton4->setLatched(true);
    f.SpinEdit1->setColor(tk::clWindow());
    // Through the handlers, which set the sleep and scan intervals from these.
    f.SpinEdit1->setValue(start_.sleepDelay);
    f.TrackBar2->setPosition(start_.speed);
    f.TrackBar1->setPosition(start_.tuning);
    f.Gauge1->setProgress(start_.tuning);
    f.showTuning();
    f.Gauge1->setBackColor(tk::clWindow());
    for (tk::SpeedButton* button : {f.SpeedButton5, f.SpeedButton6}) {
        button->setTag(0);
        button->setFontColor(tk::clWindowText());
    }
    // Texts are set only where they differ: each setting lays its text out anew, a good part of
    // the cost of a short run.
    f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(start_.port));
    if (f.ComboBox1->text() != start_.port)
        f.ComboBox1->setText(start_.port);
    f.ComboBox1->findChild<tk::FieldErrorNotice*>()->clearError();
    // The undo of a removal lasts while the list stays as the removal left it, which the next
    // run's list may be: a new menu, as a new window has, offers none.
    delete f.ComboBox2->findChild<StationMenu*>(QString(), Qt::FindDirectChildrenOnly);
    (new StationMenu(*f.ComboBox2, {*f.TrackBar1, *f.Gauge1, *f.CheckBox2}, *f.Stations,
                     *f.Calibration))
        ->offerBand({[&f](int direction) { f.seek(direction); }, [&f] { f.findStations(); },
                     [&f] { return f.Carrier.has_value(); }});
    f.ComboBox2->setCurrentIndex(-1);
    if (f.ComboBox2->text() != start_.station)
        f.ComboBox2->setText(start_.station);
    f.Edit1->setText(start_.display);
    // Lines left out of a full log are counted until one is recorded again: one is, in an
    // emptied log, with the line that tells of the gap; then the log is emptied.
    if (f.RichEdit1->linesLeftOut() > 0) {
        f.RichEdit1->clear();
        f.RichEdit1->addLineOrCount({});
    }
    if (!f.RichEdit1->document()->isEmpty())
        f.RichEdit1->clear();
    // This run's clock starts now: the monitor's first tick is one interval away, as in a
    // window just built, and the others start when they are enabled.
    f.Timer1->setEnabled(false);
    f.Timer1->setEnabled(true);
    // What the platform queued in the last run (a list's activation and its drawing) and its
    // answer to this activation, which would close a list opened before it came: taken until
    // the platform says this window has the focus.
    for (int round = 0; round < 100 && QGuiApplication::focusWindow() != f.windowHandle(); ++round)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The media controls start anew too: nothing announced, nothing pending, no failure shown.
    takeCallsFromOutside();
    controls_->showCallFailure({});
    origin_ = timers_.now();
    port_->device().reset();
    trace_.take();
    recording_ = trace::Recording();
    recordedSeen_ = 0;
    sentSeen_ = 0;
    openTraceWindow();
    errorReports_.clear();
    boxesShown_ = false;
    boxes_.clear();
    logFrom_ = 0;
    return true;
}

// As the program starts on the parallel-port device, and follows it when it is lost.
void PanelDriver::plugIn() {
    form_->showPortWay(QString::fromStdString(io::DescribeWay(io::PortWay::Parport)), {});
    NoticePortLoss(port_->way(), *form_);
}

bool PanelDriver::eventFilter(QObject* watched, QEvent* event) {
    if (watched != form_.get())
        return false;
    if (event->type() == QEvent::Close)
        trace_.close();
    // The model has no pixels to compare: the window is drawn as it is shown, and not again at
    // each turn of the loop between runs, which was most of the cost of a short run.
    return event->type() == QEvent::UpdateRequest;
}

tk::SpeedButton* PanelDriver::speedButton(int number) const {
    TForm1& f = *form_;
    tk::SpeedButton* const buttons[] = {f.SpeedButton1, f.SpeedButton2, f.SpeedButton3,
                                        f.SpeedButton4, f.SpeedButton5, f.SpeedButton6,
                                        f.SpeedButton7, f.SpeedButton8};
    return buttons[number - 1];
}

bool PanelDriver::closed() const {
    return !form_->isVisible();
}

// The position a pointer at x stands for, as the slider itself maps it, keeping the grip's
// offset within the thumb.
int PanelDriver::positionAt(const tk::TrackBar* slider, int x) const {
    const QRect groove = partOf(slider, QStyle::SC_SliderGroove);
    const QRect thumb = partOf(slider, QStyle::SC_SliderHandle);
    const int offset = grip(slider).x() - thumb.left();
    const int start = groove.x();
    const int span = groove.right() - thumb.width() + 1 - start;
    return QStyle::sliderValueFromPosition(slider->minimum(), slider->maximum(), x - offset - start,
                                           span, false);
}

PanelAction PanelDriver::resolve(PanelAction action) const {
    // A station's place among those the list holds now: the menu may have removed some.
    const int stations = form_->ComboBox2->count();
    if (action.kind == PanelAction::StationClick)
        action.a %= stations;
    if (action.kind == PanelAction::Remote && action.a == CallStation)
        action.b %= stations;
    const tk::TrackBar* slider = action.a == 1 ? form_->TrackBar1 : form_->TrackBar2;
    if (action.kind == PanelAction::SliderClick || action.kind == PanelAction::HoldChannel) {
        const QRect thumb = partOf(slider, QStyle::SC_SliderHandle);
        const int x = across(slider, action.b);
        action.values = {x < thumb.left() ? -1 : x > thumb.right() ? 1 : 0, positionAt(slider, x)};
        return action;
    }
    if (action.kind != PanelAction::Drag)
        return action;
    action.values.clear();
    for (int x : action.points)
        action.values.push_back(positionAt(slider, x));
    return action;
}

void PanelDriver::drag(tk::TrackBar* slider, const std::vector<int>& points) {
    const QPoint from = grip(slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, from);
    for (int x : points)
        QTest::mouseMove(slider, QPoint(x, from.y()));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(points.back(), from.y()));
}

// The caret to the log's start, then down a line at a time until the selection reaches the
// start of the line after those to delete, as a user watching the caret would; then Delete.
void PanelDriver::deleteLines(int count) {
    tk::RichEdit* log = form_->RichEdit1;
    QTest::mouseClick(log->viewport(), Qt::LeftButton);
    if (count <= 0)
        return;
    QTest::keyClick(log, Qt::Key_Home, Qt::ControlModifier);
    while (log->textCursor().blockNumber() < count)
        QTest::keyClick(log, Qt::Key_Down, Qt::ShiftModifier);
    while (log->textCursor().positionInBlock() > 0)
        QTest::keyClick(log, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(log, Qt::Key_Delete);
    afterLogEdit();
}

// The loop runs at once what the log queued for the end of an edit: the check whether lines
// left out can be told of again.
void PanelDriver::afterLogEdit() {
    QCoreApplication::sendPostedEvents(form_->RichEdit1, QEvent::MetaCall);
}

void PanelDriver::apply(const PanelAction& action) {
    if (closed())
        return;
    if (OnThePanel(action.kind))
        takeBackPanel();
    const bool lostBefore = port_->way().fellBack();
    act(action);
    runQueuedBoxes();
    // The platform's answer to the notice shown when the device was lost: it activates it.
    if (QWidget* shown = notice(); shown && !lostBefore && !closed())
        awaitFocus(shown);
}

void PanelDriver::act(const PanelAction& action) {
    TForm1& f = *form_;
    tk::TrackBar* slider = action.a == 1 ? f.TrackBar1 : f.TrackBar2;
    switch (action.kind) {
    case PanelAction::SliderKey:
        giveFocus(slider);
        QTest::keyClick(slider, SliderKeyCodes[action.b]);
        break;
    case PanelAction::SliderSet:
        QAccessible::queryAccessibleInterface(slider)->valueInterface()->setCurrentValue(action.b);
        break;
    case PanelAction::Click:
        QTest::mouseClick(speedButton(action.a), Qt::LeftButton,
                          action.b ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    case PanelAction::Shortcut: {
        // The button goes down at the key and comes up, clicked, at its timer.
        static const Qt::Key letters[] = {Qt::Key_U, Qt::Key_D, Qt::Key_O, Qt::Key_F,
                                          Qt::Key_M, Qt::Key_P, Qt::Key_S, Qt::Key_T};
        tk::SpeedButton* button = speedButton(action.a);
        QTest::keyClick(focused(&f), letters[action.a - 1], Qt::AltModifier);
        while (button->isDown() && fireOwnTimer(button))
            ;
        break;
    }
    case PanelAction::HoldArrow: {
        QToolButton* arrow = action.a ? f.SpinEdit1->upButton() : f.SpinEdit1->downButton();
        QTest::mousePress(arrow, Qt::LeftButton);
        for (int repeat = 0; repeat < action.b; ++repeat)
            fireOwnTimer(arrow);
        QTest::mouseRelease(arrow, Qt::LeftButton);
        break;
    }
    case PanelAction::Check:
        QTest::mouseClick(action.a == 1 ? f.CheckBox1 : f.CheckBox2, Qt::LeftButton);
        break;
    case PanelAction::TypePort:
        typeOver(f.ComboBox1->lineEdit(), action.text);
        break;
    case PanelAction::TypeSpin:
        typeOver(f.SpinEdit1, action.text);
        break;
    case PanelAction::TypeDisplay:
        typeOver(f.Edit1, action.text);
        break;
    case PanelAction::TypeStation:
        typeOver(f.ComboBox2->lineEdit(), action.text);
        if (action.b)
            QTest::keyClick(focused(&f), Qt::Key_Return);
        break;
    case PanelAction::SpinKey:
        giveFocus(f.SpinEdit1);
        QTest::keyClick(f.SpinEdit1, action.a ? Qt::Key_Up : Qt::Key_Down);
        break;
    case PanelAction::SpinArrow:
        QTest::mouseClick(action.a ? f.SpinEdit1->upButton() : f.SpinEdit1->downButton(),
                          Qt::LeftButton);
        break;
    case PanelAction::StationMenu: {
        stationFile_.reset();
        giveFocus(f.ComboBox2);
        const bool lostBefore = port_->way().fellBack();
        // The sweep's timer, made with its dialog, runs on the run's clock as the window's do.
        const tk::ScopedTimerEngine manualClock(timers_);
        useStationMenu(action.a, action.text, action.b != 0);
        // The dialog gone, the desktop gives the activation back to the panel it belonged to;
        // the notice of the port lost during a sweep came up over both and keeps it.
        if (QWidget* shown = notice(); shown && !lostBefore)
            shown->activateWindow();
        else
            takeBackPanel();
        break;
    }
    case PanelAction::StationKey:
        giveFocus(f.ComboBox2);
        QTest::keyClick(f.ComboBox2, action.a ? Qt::Key_Down : Qt::Key_Up);
        break;
    case PanelAction::Tab:
        QTest::keyClick(focused(&f), action.b ? Qt::Key_Backtab : Qt::Key_Tab,
                        action.b ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    case PanelAction::ClearLog:
        QTest::mouseClick(f.RichEdit1->viewport(), Qt::LeftButton);
        QTest::keyClick(f.RichEdit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.RichEdit1, Qt::Key_Delete);
        afterLogEdit();
        break;
    case PanelAction::DeleteLines:
        deleteLines(std::min(action.a, f.RichEdit1->document()->blockCount() - 1));
        break;
    case PanelAction::FillLog:
        QTest::mouseClick(f.RichEdit1->viewport(), Qt::LeftButton);
        QTest::keyClick(f.RichEdit1, Qt::Key_End, Qt::ControlModifier);
        QApplication::clipboard()->setText(QString::fromStdU16String(PastedText(action.a)));
        QTest::keyClick(f.RichEdit1, Qt::Key_V, Qt::ControlModifier);
        break;
    case PanelAction::Advance:
        advance(action.a);
        break;
    case PanelAction::Busy:
        timers_.advance(action.a * OneMs);
        break;
    case PanelAction::Drag:
        drag(slider, action.points);
        break;
    case PanelAction::SliderClick:
        QTest::mouseClick(slider, Qt::LeftButton, {},
                          QPoint(across(slider, action.b), grip(slider).y()));
        break;
    case PanelAction::HoldChannel: {
        const QPoint at(across(slider, action.b), grip(slider).y());
        QTest::mousePress(slider, Qt::LeftButton, {}, at);
        for (int repeat = 0; repeat < action.repeats; ++repeat)
            fireOwnTimer(slider);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
        break;
    }
    case PanelAction::Wheel:
        for (int notch = 0; notch < std::abs(action.b); ++notch)
            wheel(slider, grip(slider), action.b);
        break;
    case PanelAction::ListWheel: {
        QLineEdit* text = (action.a == 1 ? f.ComboBox1 : f.ComboBox2)->lineEdit();
        TurnWheel(text, text->rect().center(), action.b);
        break;
    }
    case PanelAction::StationClick:
        pickFromList(f.ComboBox2, action.a);
        break;
    case PanelAction::PortPick:
        pickFromList(f.ComboBox1, action.a);
        break;
    case PanelAction::Close:
        f.close();
        break;
    case PanelAction::Remote:
        callFromOutside(action.a, action.b);
        break;
    case PanelAction::Unplug:
        port_->device().unplug();
        break;
    case PanelAction::NoticeKey:
        pressInNotice(action.a != 0);
        break;
    case PanelAction::TraceTrigger:
        setTrigger(action.a, action.b);
        break;
    case PanelAction::TraceFollow:
        QTest::keyClick(traceWindow_->canvas(), Qt::Key_End);
        break;
    case PanelAction::ErrorBoxes:
        boxesShown_ = true;
        underBoxMs_ = action.a;
        escapeClosesBox_ = action.b != 0;
        break;
    default:
        break;
    }
}

void PanelDriver::openTraceWindow() {
    traceWindow_.reset();
    const tk::ScopedTimerEngine manualClock(timers_);
    traceWindow_ = std::make_unique<traceview::TraceWindow>(
        form_->monitorSamples(), form_->sentBytes(), std::vector<trace::MonitorSample>{}, nullptr);
}

// A right click on the lane's name opens its trigger menu, and the choice's letter picks it;
// the menu gone, the desktop gives the activation back to the window that had it.
void PanelDriver::setTrigger(int lane, int edge) {
    QWidget* active = QApplication::activeWindow();
    QLabel* name = traceWindow_->lane(lane);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                            name->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(name, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return;
    static const Qt::Key letters[] = {Qt::Key_N, Qt::Key_R, Qt::Key_F, Qt::Key_E};
    QTest::keyClick(menu, letters[edge]);
    if (active) {
        active->activateWindow();
        awaitFocus(active);
    }
}

// As a user clicks the panel when another window has the activation: the platform activates it,
// and the focus returns to the control that had it.
void PanelDriver::takeBackPanel() {
    if (QApplication::activeWindow() == form_.get())
        return;
    form_->activateWindow();
    awaitFocus(form_.get());
}

QWidget* PanelDriver::notice() const {
    for (QMessageBox* box : form_->findChildren<QMessageBox*>(QStringLiteral("AccessNotice"),
                                                              Qt::FindDirectChildrenOnly))
        if (box->isVisible())
            return box;
    return nullptr;
}

// The notice clicked into, if the panel was taken back from it, and a key pressed in it; then
// the platform's answer to the window closing.
void PanelDriver::pressInNotice(bool escape) {
    QWidget* shown = notice();
    if (!shown)
        return;
    if (QApplication::activeWindow() != shown) {
        shown->activateWindow();
        awaitFocus(shown);
    }
    QTest::keyClick(keysIn(shown), escape ? Qt::Key_Escape : Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The presenter has queued the box; what happens under it is queued after it, to run inside the
// box's own loop.
void PanelDriver::queueBox() {
    boxQueued_ = true;
    QMetaObject::invokeMethod(this, &PanelDriver::underBox, Qt::QueuedConnection);
}

// Inside the box's loop: once the box has the focus, the timers tick while the user reads it;
// then a key closes it.
void PanelDriver::underBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    awaitFocus(box);
    boxes_.push_back(box->text().toStdU16String());
    advance(underBoxMs_);
    QTest::keyClick(keysIn(box), escapeClosesBox_ ? Qt::Key_Escape : Qt::Key_Return);
    // A box the key left open is told apart, and closed so that the run goes on.
    if (box->isVisible()) {
        boxes_.push_back(u"(still open after the key)");
        box->reject();
    }
}

// The loop runs what the step queued, as the program's own loop does once an event is done.
// The application's loop, not only its events: after any window of this process closed, the
// application was asked to quit, and no modal loop would start until its loop ran again.
void PanelDriver::runQueuedBoxes() {
    if (!boxQueued_)
        return;
    boxQueued_ = false;
    const auto leaveLoop = [] { QCoreApplication::exit(0); };
    QMetaObject::invokeMethod(this, leaveLoop, Qt::QueuedConnection);
    QApplication::exec();
    // Left when the window closed under a box, which ends the loop at once.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

void PanelDriver::takeCallsFromOutside() {
    bus_.reset();
    player_ = std::make_unique<remote::Player>(*controls_);
    bus_ = std::make_unique<remote::BusObject>(*controls_);
    media_ = new remote::MprisPlayerAdaptor(bus_.get(), *player_);
    commands_ = new remote::PanelAdaptor(bus_.get(), *player_);
}

void PanelDriver::callFromOutside(int call, int value) {
    remote::MprisPlayerAdaptor& media = *media_;
    remote::PanelAdaptor& commands = *commands_;
    switch (call) {
    case CallPlay:
        media.Play();
        break;
    case CallPause:
        media.Pause();
        break;
    case CallPlayPause:
        media.PlayPause();
        break;
    case CallStop:
        media.Stop();
        break;
    case CallNext:
        media.Next();
        break;
    case CallPrevious:
        media.Previous();
        break;
    case CallPowerOn:
    case CallPowerOff:
        commands.SetPower(call == CallPowerOn);
        break;
    case CallMuteOn:
    case CallMuteOff:
        commands.SetMute(call == CallMuteOn);
        break;
    case CallTune:
        commands.Tune(value);
        break;
    case CallStation:
        // By its place in the list, as a second start's --station 3 asks for it.
        commands.PickStation(QString::number(value + 1));
        break;
    default:
        break;
    }
    // What the call queued behind itself runs before the next one comes, as it does between
    // two calls of a caller that waits for each reply.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// As an idle event loop would: to each deadline in turn, until the program ends.
void PanelDriver::advance(std::int64_t ms) {
    const tk::Nanos end = timers_.now() + ms * OneMs;
    while (!closed() && timers_.nextWake() && *timers_.nextWake() <= end)
        timers_.advance(std::max(*timers_.nextWake() - timers_.now(), tk::Nanos(0)));
    if (!closed())
        timers_.advance(end - timers_.now());
}

const PanelObservation& PanelDriver::observed() {
    TForm1& f = *form_;
    seen_.trace = trace_.take();
    observeRecording();
    if (logFrom_ != NoLogChange) {
        const QTextDocument* log = f.RichEdit1->document();
        seen_.log.resize(
            std::min({logFrom_, seen_.log.size(), static_cast<std::size_t>(log->blockCount())}));
        for (QTextBlock b = log->findBlockByNumber(static_cast<int>(seen_.log.size())); b.isValid();
             b = b.next())
            seen_.log.push_back(b.text().toStdU16String());
    }
    seen_.logFrom = logFrom_;
    logFrom_ = NoLogChange;
    seen_.display = f.Edit1->text().toStdU16String();
    seen_.gauge = f.Gauge1->progress();
    seen_.gaugeBack = colourName(f.Gauge1->backColor());
    seen_.tuning = f.TrackBar1->sliderPosition();
    seen_.speed = f.TrackBar2->sliderPosition();
    seen_.portText = f.ComboBox1->currentText().toStdU16String();
    seen_.stationText = f.ComboBox2->currentText().toStdU16String();
    seen_.stationItems.clear();
    for (int i = 0; i < f.ComboBox2->count(); ++i)
        seen_.stationItems.push_back(f.ComboBox2->itemText(i).toStdU16String());
    seen_.spinText = f.SpinEdit1->text().toStdU16String();
    seen_.spinColour = colourName(f.SpinEdit1->palette().color(QPalette::Base));
    seen_.onDown = f.SpeedButton3->isChecked();
    seen_.ofDown = f.SpeedButton4->isChecked();
    seen_.powerColour = colourName(f.SpeedButton6->palette().color(QPalette::ButtonText));
    seen_.powerTag = f.SpeedButton6->tag();
    seen_.muteColour = colourName(f.SpeedButton5->palette().color(QPalette::ButtonText));
    seen_.muteTag = f.SpeedButton5->tag();
    seen_.focus.clear();
    QWidget* active = QApplication::activeWindow();
    if (!closed() && active && active != &f)
        seen_.focus = active->objectName().toStdString();
    else if (!closed())
        for (QWidget* w = QApplication::focusWidget(); w && seen_.focus.empty();
             w = w->parentWidget())
            if (w->parentWidget() == f.GroupBox1 || w->parentWidget() == f.GroupBox2 ||
                w->parentWidget() == f.Panel1)
                seen_.focus = w->objectName().toStdString();
    seen_.sleepArmed = f.Timer2->enabled();
    seen_.sleepInterval = f.Timer2->interval();
    seen_.scanning = f.Timer3->enabled();
    seen_.scanInterval = f.Timer3->interval();
    seen_.errorReports = errorReports_;
    seen_.portBoxError = f.ComboBox1->findChild<tk::FieldErrorNotice*>()->shown();
    seen_.status = f.StatusLine->text().toStdU16String();
    seen_.tuningLine = f.TuningLine->text().toStdU16String();
    QWidget* shown = closed() ? nullptr : notice();
    seen_.notice = shown != nullptr;
    seen_.noticeText.clear();
    if (shown) {
        // Made plain once for each text the notice shows, not at every step it stays open.
        if (const QString html = static_cast<QMessageBox*>(shown)->text(); html != noticeHtml_) {
            QTextDocument text;
            text.setHtml(html);
            noticeHtml_ = html;
            noticePlain_ = text.toPlainText().toStdU16String();
        }
        seen_.noticeText = noticePlain_;
    }
    seen_.boxes = boxes_;
    seen_.closed = closed();
    return seen_;
}

// The changes recorded since the last observation, a gap's byte left out: none is known there.
void PanelDriver::observeRecording() {
    seen_.recorded.clear();
    const std::deque<trace::Change>& changes = recording_.changes();
    const std::uint64_t dropped = recording_.dropped();
    for (std::size_t i = std::max(recordedSeen_, dropped) - dropped; i < changes.size(); ++i) {
        const trace::Change& c = changes[i];
        const auto kind = c.mark == trace::Mark::Gap    ? RecordedChange::Gap
                          : c.mark == trace::Mark::Port ? RecordedChange::Port
                                                        : RecordedChange::Level;
        seen_.recorded.push_back({c.ms, c.port, kind == RecordedChange::Gap ? 0 : c.value, kind});
    }
    recordedSeen_ = dropped + changes.size();
    seen_.sent.clear();
    const std::deque<trace::Change>& sent = recording_.sent();
    const std::uint64_t sentDropped = recording_.sentDropped();
    for (std::size_t i = std::max(sentSeen_, sentDropped) - sentDropped; i < sent.size(); ++i)
        seen_.sent.push_back({sent[i].ms, sent[i].port, sent[i].value, RecordedChange::Sent});
    sentSeen_ = sentDropped + sent.size();
    seen_.recordingEndMs = recording_.endMs();
    const traceview::TraceTrigger& trigger = traceWindow_->trigger();
    seen_.triggerArmed = trigger.state() == traceview::TraceTrigger::State::Armed;
    seen_.triggeredAtMs = trigger.firedMs();
}
