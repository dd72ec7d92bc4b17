#pragma once

#include <QObject>
#include <functional>

namespace tk {

class ErrorNotice;

// A handler in the toolkit's notification form: it is told which control raised the event.
using NotifyEvent = std::function<void(QObject* sender)>;

// Raised by the program inside another handler: an error goes on up to that handler.
inline void Raise(const NotifyEvent& event, QObject* sender) {
    if (event)
        event(sender);
}

// Raised by the user or a timer, the outermost handler on the stack: an error ends it and goes
// to the notice, if one is given, or else to the error report. Nothing crosses into Qt, and
// nothing is raised for a control of a form whose close has begun.
void RaiseFromEventLoop(const NotifyEvent& event, QObject* sender,
                        ErrorNotice* notice = nullptr) noexcept;

// Binds a form's handler method to an event.
template <class Form> NotifyEvent Handler(Form* form, void (Form::*method)(QObject*)) {
    return [form, method](QObject* sender) { (form->*method)(sender); };
}

} // namespace tk
