// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Event.h"

#include "ErrorReport.h"
#include "Form.h"

#include <cstdio>
#include <stdexcept>

namespace tk {

NotifyEvent& NotifyEvent::operator=(NotifyHandler handler) {
    if (handler_)
        throw std::logic_error("a one-handler event was given a second handler");
    handler_ = std::move(handler);
    return *this;
}

void NotifyEvent::wrap(std::function<void(QObject* sender, const NotifyHandler& inner)> outer) {
    handler_ = [outer = std::move(outer), inner = std::move(handler_)](QObject* sender) {
        outer(sender, inner);
    };
}

void RaiseFromEventLoop(const NotifyHandler& handler, QObject* sender,
                        ErrorNotice* notice) noexcept {
    // An event still queued as the window closed finds nothing of it to run.
    if (const Form* form = Form::of(sender); form && form->closing())
        return;
    try {
        try {
            Raise(handler, sender);
            if (notice)
                notice->clearError();
        } catch (...) {
            const QString message = MessageOf(std::current_exception());
            if (notice)
                notice->showError(message);
            else
                ErrorReport::show(message);
        }
    } catch (...) {
        // The report itself failed (out of memory): a fixed line, which needs no memory and so
        // no translation, is all that can still be said.
        std::fputs("Out of memory: an error could not be shown. Close other programs.\n", stderr);
    }
}

} // namespace tk
