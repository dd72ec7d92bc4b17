#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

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

// Presents the report's messages another way for the life of a scope (tests record them),
// then puts back the presenter before.
class ScopedErrorPresenter {
public:
    explicit ScopedErrorPresenter(ErrorReport::Presenter presenter)
        : previous_(ErrorReport::setPresenter(std::move(presenter))) {}
    ~ScopedErrorPresenter() { ErrorReport::setPresenter(std::move(previous_)); }
    ScopedErrorPresenter(const ScopedErrorPresenter&) = delete;
    ScopedErrorPresenter& operator=(const ScopedErrorPresenter&) = delete;

private:
    ErrorReport::Presenter previous_;
};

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
