/*
 * Plays actions on the real window as input events and reads back what the model is compared on. A
 * step is first resolved, which turns a drag's pixels into slider positions for the model, and
 * then applied, which uses the pixels themselves. Time moves only when an action advances the
 * manual clock. Port traffic and error reports are recorded on the side, and once the window has
 * closed further steps do nothing while its state can still be read.
 */
#include "PanelDriver.h"

#include "Unit1.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTest>
#include <cstdio>

namespace {

constexpr std::chrono::milliseconds OneMs(1);

// In the order of SliderKeys, since an action's b indexes it.
const Qt::Key SliderKeyCodes[] = {Qt::Key_Right,    Qt::Key_Left, Qt::Key_PageUp,
                                  Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

// Clicks into a field, selects its whole text and types over it, a key a character.
void typeOver(QLineEdit* field, const std::u16string& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // Each character travels as the event's text, without a key code. The first one replaces the
    // selection; with an empty text the old content stays, as in the model.
    for (char16_t c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(QChar(c)),
                            Qt::NoModifier);
}

// The offscreen platform says, at every opened list, what it cannot do (grab the keyboard,
// raise a window); that says nothing about the panel.
QtMessageHandler passOn = nullptr;

void withoutPlatformNotes(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    // With no earlier handler to call, the message still reaches stderr.
    if (passOn)
        passOn(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Moves the focus to a control for the keys that follow: a click into a box's text, or else a
// screen reader's focus action, which moves nothing else.
void giveFocus(QWidget* control) {
    // A control that already has the focus gets no extra click, which could move its text cursor.
    if (control->hasFocus())
        return;
    // The click goes to the text part because one on the arrow would open the list.
    if (auto* box = qobject_cast<QComboBox*>(control))
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    else
        QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
            QAccessibleActionInterface::setFocusAction());
}

// The slider's geometry as its style lays it out, the way QSlider asks for it.
QStyleOptionSlider optionOf(const tk::TrackBar* slider) {
    // QSlider's own function for this is protected, so the fields are copied here. The rectangles
    // derived from them must match those the slider uses, or a drag would miss the thumb or
    // resolve to wrong positions.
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

// In the slider's own coordinates, the ones the mouse events take.
QRect partOf(const tk::TrackBar* slider, QStyle::SubControl part) {
    const QStyleOptionSlider option = optionOf(slider);
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, part, slider);
}

// Where the hand grips the thumb: its middle.
QPoint grip(const tk::TrackBar* slider) {
    return partOf(slider, QStyle::SC_SliderHandle).center();
}

} // namespace

// Recorded after the receiver has answered, so the traffic holds the value the window gets.
std::uint8_t PanelDriver::Port::read(std::uint16_t port) {
    const int value = receiver.read(port);
    traffic.read(port, value);
    return static_cast<std::uint8_t>(value);
}

void PanelDriver::Port::write(std::uint16_t port, std::uint8_t value) {
    receiver.write(port, value);
    traffic.write(port, value);
}

PanelDriver::PanelDriver() : doubleClickMs_(QApplication::doubleClickInterval()) {
    // The earlier handler is kept in one variable for the whole file, so only one driver may exist
    // at a time.
    passOn = qInstallMessageHandler(withoutPlatformNotes);
    QLocale::setDefault(QLocale::c());
    // Steps follow each other at once; with a zero interval two quick clicks don't merge into a
    // double click, and an opened list accepts the next click.
    QApplication::setDoubleClickInterval(0);
    // Created here, after the members have put the port, clock, error presenter and fixed time in
    // place for it.
    form_ = std::make_unique<TForm1>();
    form_->show();
    form_->activateWindow();
    QApplication::setActiveWindow(form_.get());
    // The log comes first in the model's tab order, so a Tab as the first step starts from a known
    // place.
    form_->RichEdit1->setFocus(Qt::ActiveWindowFocusReason);
}

PanelDriver::~PanelDriver() {
    // Before the handler is restored, so that messages from the window's teardown are still
    // filtered.
    form_.reset();
    QApplication::setDoubleClickInterval(doubleClickMs_);
    qInstallMessageHandler(passOn);
    // Text copied for a fill would otherwise outlive this run.
    QApplication::clipboard()->clear();
}

// Closing hides the window but doesn't destroy it, so form_ stays valid.
bool PanelDriver::closed() const {
    return !form_->isVisible();
}

PanelAction PanelDriver::resolve(PanelAction action) const {
    if (action.kind != PanelAction::Drag)
        return action;
    // As the slider itself maps a pointer's place to a position, keeping the grip's offset.
    const tk::TrackBar* slider = action.a == 1 ? form_->TrackBar1 : form_->TrackBar2;
    const QRect groove = partOf(slider, QStyle::SC_SliderGroove);
    const QRect thumb = partOf(slider, QStyle::SC_SliderHandle);
    // Taken off each pointer position, since the slider's value follows the thumb's left edge and
    // not its middle.
    const int offset = grip(slider).x() - thumb.left();
    const int start = groove.x();
    // How far the thumb's left edge can travel. QRect's right() is the last pixel inside, hence
    // the 1: a groove of 200 pixels from 0 and a thumb of 11 give 199 - 11 + 1 - 0 = 189. With an
    // offset of 5, x = 100 is then 95 of 189, position 128 on a range of 0 to 255.
    const int span = groove.right() - thumb.width() + 1 - start;
    action.values.clear();
    // One value a point, in order; points beyond the groove's ends give the minimum or maximum.
    for (int x : action.points)
        action.values.push_back(QStyle::sliderValueFromPosition(
            slider->minimum(), slider->maximum(), x - offset - start, span, false));
    return action;
}

// Pressing on the thumb's middle grabs it, where a press beside it would hit the groove. The
// points must not be empty, as the release uses the last one.
void PanelDriver::drag(tk::TrackBar* slider, const std::vector<int>& points) {
    const QPoint from = grip(slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, from);
    for (int x : points)
        QTest::mouseMove(slider, QPoint(x, from.y()));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(points.back(), from.y()));
}

void PanelDriver::clickStation(int index) {
    tk::ComboBox* stations = form_->ComboBox2;
    // A click on the arrow opens the list, as a hand opens it.
    QStyleOptionComboBox option;
    // The arrow's place depends on the style and on the box being editable, so the style is asked
    // for it.
    option.initFrom(stations);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow = stations->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxArrow, stations);
    QTest::mouseClick(stations, Qt::LeftButton, {}, arrow.center());
    // The list ignores a release that comes within a double-click time of its opening.
    QCoreApplication::processEvents();
    QAbstractItemView* list = stations->view();
    // Relative to the viewport, which is why the click goes there and not to the list itself.
    const QRect item = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
}

void PanelDriver::apply(const PanelAction& action) {
    if (closed())
        return;
    TForm1& f = *form_;
    // Meaningful for the slider kinds alone; in other kinds a has another sense and this goes
    // unused.
    tk::TrackBar* slider = action.a == 1 ? f.TrackBar1 : f.TrackBar2;
    switch (action.kind) {
    case PanelAction::SliderKey:
        giveFocus(slider);
        QTest::keyClick(slider, SliderKeyCodes[action.b]);
        break;
    case PanelAction::SliderSet:
        // Sets the value without moving the focus, unlike a key or a drag.
        QAccessible::queryAccessibleInterface(slider)->valueInterface()->setCurrentValue(action.b);
        break;
    case PanelAction::Click: {
        tk::SpeedButton* const buttons[] = {f.SpeedButton1, f.SpeedButton2, f.SpeedButton3,
                                            f.SpeedButton4, f.SpeedButton5, f.SpeedButton6,
                                            f.SpeedButton7, f.SpeedButton8};
        QTest::mouseClick(buttons[action.a - 1], Qt::LeftButton);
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
    case PanelAction::SpinKey:
        giveFocus(f.SpinEdit1);
        QTest::keyClick(f.SpinEdit1, action.a ? Qt::Key_Up : Qt::Key_Down);
        break;
    case PanelAction::StationKey:
        giveFocus(f.ComboBox2);
        QTest::keyClick(f.ComboBox2, action.a ? Qt::Key_Down : Qt::Key_Up);
        break;
    case PanelAction::Tab:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        break;
    case PanelAction::ClearLog:
        // Takes the focus to the log; a text area receives its mouse events on the viewport.
        QTest::mouseClick(f.RichEdit1->viewport(), Qt::LeftButton);
        QTest::keyClick(f.RichEdit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.RichEdit1, Qt::Key_Delete);
        break;
    case PanelAction::FillLog:
        QTest::mouseClick(f.RichEdit1->viewport(), Qt::LeftButton);
        // The click has put the cursor where it landed, so it is moved to the end before pasting.
        QTest::keyClick(f.RichEdit1, Qt::Key_End, Qt::ControlModifier);
        QApplication::clipboard()->setText(QString::fromStdU16String(PastedText(action.a)));
        QTest::keyClick(f.RichEdit1, Qt::Key_V, Qt::ControlModifier);
        break;
    case PanelAction::Advance:
        advance(action.a);
        break;
    case PanelAction::Drag:
        drag(slider, action.points);
        break;
    case PanelAction::StationClick:
        clickStation(action.a);
        break;
    default:
        break;
    }
}

// As an idle event loop would: to each deadline in turn, until the program ends.
void PanelDriver::advance(std::int64_t ms) {
    // Fixed before the loop, because now() moves with every advance.
    const tk::Nanos end = timers_.now() + ms * OneMs;
    // The next deadline is asked for anew each round, as a tick may change timers or close the
    // window. From 0 with ms = 10 and deadlines at 3 and 7, the clock moves by 3, 4 and then the
    // remaining 3. An overdue deadline counts as zero, never as a step back.
    while (!closed() && timers_.nextWake() && *timers_.nextWake() <= end)
        timers_.advance(std::max(*timers_.nextWake() - timers_.now(), tk::Nanos(0)));
    // A closed window leaves the clock at the moment it closed, as the model does.
    if (!closed())
        timers_.advance(end - timers_.now());
}

PanelObservation PanelDriver::observed() const {
    PanelObservation seen;
    seen.traffic = port_.traffic.events();
    for (const QString& line : form_->RichEdit1->lines())
        seen.log.push_back(line.toStdU16String());
    seen.display = form_->Edit1->text().toStdU16String();
    seen.gauge = form_->Gauge1->progress();
    seen.sleepArmed = form_->Timer2->enabled();
    seen.sleepInterval = form_->Timer2->interval();
    seen.scanning = form_->Timer3->enabled();
    seen.scanInterval = form_->Timer3->interval();
    // Compared by number alone; the presenter drops the text.
    seen.errorReports = errorReports_;
    seen.closed = closed();
    return seen;
}
