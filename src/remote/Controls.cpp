// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include "CalibrationInUse.h"
#include "ComboBox.h"
#include "Gauge.h"
#include "SpeedButton.h"
#include "StationBook.h"
#include "StatusLine.h"
#include "TrackBar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QMetaObject>
#include <limits>
#include <stdexcept>

namespace remote {

namespace {

// The least urgent alert: the window's own (a port text it cannot read, a full log) go first.
constexpr int CallFailureAlert = std::numeric_limits<int>::max();

// Looks through all descendants for a child with this object name and type. Throwing here stops
// the construction at once, with the missing name, instead of leaving a reference with nothing to
// bind to.
template <class Control> Control& find(QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        throw std::logic_error(std::string("the window has no control named ") + name);
    return *control;
}

} // namespace

// Binds references to the window's children, so the window must have built and named them all
// before this runs, and must outlive this object.
Controls::Controls(QWidget& window)
    : window_(window), power_(find<tk::SpeedButton>(window, "SpeedButton6")),
      mute_(find<tk::SpeedButton>(window, "SpeedButton5")),
      tuning_(find<tk::TrackBar>(window, "TrackBar1")),
      stations_(find<tk::ComboBox>(window, "ComboBox2")),
      status_(find<tk::StatusLine>(window, "StatusLine")),
      gauge_(find<tk::Gauge>(window, "Gauge1")), inversion_(find<QCheckBox>(window, "CheckBox2")),
      book_(find<userfiles::StationBook>(window, "Stations")),
      calibration_(find<userfiles::CalibrationInUse>(window, "Calibration")) {
    // seek below calls the method by name at run time, where a missing one gives only a warning
    // and a false result; checking here makes it an error at the start.
    if (window.metaObject()->indexOfMethod("seek(int)") < 0)
        throw std::logic_error("the window has no seek(int)");
}

// The button's tag holds the state: zero is off, anything else on. The mute button's tag is read
// in the same way.
bool Controls::poweredOn() const {
    return power_.tag() != 0;
}

bool Controls::muted() const {
    return mute_.tag() != 0;
}

int Controls::tuningCode() const {
    return tuning_.position();
}

int Controls::sentByte() const {
    return gauge_.progress();
}

bool Controls::inverting() const {
    return inversion_.isChecked();
}

const std::optional<userfiles::Calibration>& Controls::calibration() const {
    return calibration_.calibration();
}

QStringList Controls::stationNames() const {
    return userfiles::StationNames(book_.table());
}

// The list gives a negative index when nothing is picked, and its index is checked against the
// book too: with 12 stations only 0 to 11 count as shown.
std::optional<int> Controls::shownStation() const {
    const int index = stations_.itemIndex();
    if (index < 0 || index >= book_.table().size())
        return std::nullopt;
    return index;
}

const userfiles::StationTable& Controls::stationTable() const {
    return book_.table();
}

// Goes through the button's own click, so the window's handlers and the Announcer hear of it as
// with the mouse. A disabled button ignores it.
void Controls::clickPower() const {
    power_.click();
}

void Controls::clickMute() const {
    mute_.click();
}

// What the list itself does when the user picks an item with the mouse or the keyboard.
void Controls::pickStation(int index) const {
    // Setting the index alone does not emit activated, which Qt keeps for a choice by the user, so
    // it is emitted by hand. The index goes first, so that handlers already find the new station
    // shown.
    stations_.setCurrentIndex(index);
    emit stations_.activated(index);
}

// Sets the value the way a screen reader does, through the slider's accessible interface. If the
// slider offers no value interface, nothing is tuned.
void Controls::tuneTo(int code) const {
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(&tuning_);
    if (slider && slider->valueInterface())
        slider->valueInterface()->setCurrentValue(code);
}

void Controls::seek(int direction) const {
    // Called by name because QWidget declares no seek. In the window's own thread this is a direct
    // call, finished before it returns.
    QMetaObject::invokeMethod(&window_, "seek", Q_ARG(int, direction));
}

void Controls::raiseWindow() const {
    // show alone would leave a minimized window minimized.
    if (window_.isMinimized())
        window_.showNormal();
    window_.show();
    window_.raise();
    window_.activateWindow();
}

void Controls::closeWindow() const {
    // Queued, so the window closes from the event loop after the current handler has returned, and
    // not in the middle of the call that asked for it.
    QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
}

void Controls::showCallFailure(const QString& message) const {
    status_.setAlert(CallFailureAlert, message);
}

} // namespace remote
