// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScopedSwap.h"

#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace tk {

// The toolkit's one error report. An exception that ends a handler raised by the user or a
// timer comes here; by default it is shown in a modal message box once the handler's event
// has been dispatched, and the event loop goes on. One box at a time: errors that come while it
// is up are counted into it, the last one's message with them.
class ErrorReport {
public:
    using Presenter = std::function<void(const QString& message)>;

    static void show(const QString& message);
};

// How the report's messages are presented; changed only through ScopedErrorPresenter (tests
// record them, and a call from outside the window takes its handlers' errors as its own
// failure).
ErrorReport::Presenter& ErrorPresenterSetting();
using ScopedErrorPresenter = seam::ScopedSwap<ErrorReport::Presenter, &ErrorPresenterSetting>;

// The message an exception carries, for the report or a notice.
QString MessageOf(const std::exception_ptr& error);

// Where the errors of a recurring event go instead of the modal report: shown while the event
// keeps failing, withdrawn by the first run that succeeds.
class ErrorNotice {
public:
    virtual ~ErrorNotice() = default;
    virtual void showError(const QString& message) = 0;
    virtual void clearError() = 0;
};

} // namespace tk
