// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

namespace tk {

class ErrorNotice;

// A handler in the toolkit's notification form: it is told which control raised the event.
using NotifyHandler = std::function<void(QObject* sender)>;

// An event with one handler, as a control's OnClick or OnTimer. A second assignment would drop
// the first handler without a word, so it is refused with std::logic_error; a listener that
// needs the event too either wraps the handler in place or listens where the program offers
// more than one (the monitor's samples).
class NotifyEvent {
public:
    NotifyEvent() = default;
    NotifyEvent(const NotifyEvent&) = delete;
    NotifyEvent& operator=(const NotifyEvent&) = delete;

    NotifyEvent& operator=(NotifyHandler handler);

    // Puts `outer` around the handler; it is given the handler to call in its turn.
    void wrap(std::function<void(QObject* sender, const NotifyHandler& inner)> outer);

    explicit operator bool() const { return static_cast<bool>(handler_); }
    const NotifyHandler& handler() const { return handler_; }

private:
    NotifyHandler handler_;
};

// Raised by the program inside another handler: an error goes on up to that handler.
inline void Raise(const NotifyHandler& handler, QObject* sender) {
    if (handler)
        handler(sender);
}
inline void Raise(const NotifyEvent& event, QObject* sender) {
    Raise(event.handler(), sender);
}

// Raised by the user or a timer, the outermost handler on the stack: an error ends it and goes
// to the notice, if one is given, or else to the error report. Nothing crosses into Qt, and
// nothing is raised for a control of a form whose close has begun.
void RaiseFromEventLoop(const NotifyHandler& handler, QObject* sender,
                        ErrorNotice* notice = nullptr) noexcept;
inline void RaiseFromEventLoop(const NotifyEvent& event, QObject* sender,
                               ErrorNotice* notice = nullptr) noexcept {
    RaiseFromEventLoop(event.handler(), sender, notice);
}

// Binds a form's handler method to an event.
template <class Form> NotifyHandler Handler(Form* form, void (Form::*method)(QObject*)) {
    return [form, method](QObject* sender) { (form->*method)(sender); };
}

} // namespace tk
