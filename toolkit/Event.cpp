#include "Event.h"

#include "ErrorReport.h"

namespace tk {

void RaiseFromEventLoop(const NotifyEvent& event, QObject* sender, ErrorNotice* notice) noexcept {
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
