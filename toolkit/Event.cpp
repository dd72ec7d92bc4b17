#include "Event.h"

#include "ErrorReport.h"
#include "Form.h"

namespace tk {

void RaiseFromEventLoop(const NotifyEvent& event, QObject* sender, ErrorNotice* notice) noexcept {
    // An event still queued as the window closed finds nothing of it to run.
    if (const Form* form = Form::of(sender); form && form->closing())
        return;
    try {
        try {
            Raise(event, sender);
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
        // The report itself failed (out of memory): nothing more can be shown.
    }
}

} // namespace tk
