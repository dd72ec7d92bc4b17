#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace tk {

// The toolkit's one error report. An exception that ends a handler raised by the user or a
// timer comes here; by default it is shown in a modal message box once the handler's event
// has been dispatched, and the event loop goes on.
class ErrorReport {
public:
    using Presenter = std::function<void(const QString& message)>;

    static void show(const QString& message);

    // Replaces how messages are presented (tests record them); returns the previous presenter.
    static Presenter setPresenter(Presenter presenter);
};

// The message an exception carries, for the report or a notice.
QString MessageOf(std::exception_ptr error);

// Where the errors of a recurring event go instead of the modal report: shown while the event
// keeps failing, withdrawn by the first run that succeeds.
class ErrorNotice {
public:
    virtual ~ErrorNotice() = default;
    virtual void showError(const QString& message) = 0;
    virtual void clearError() = 0;
};

} // namespace tk
