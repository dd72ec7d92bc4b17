#pragma once

class QWidget;

namespace tk {

// Blocks SIGINT, SIGTERM and SIGHUP in this thread and every thread started after it, so that
// they arrive as events instead of killing the process. Call before the application object.
void BlockTerminationSignals();

// Closes the window when one of those signals arrives, as if the user had closed it, so the
// program ends through its ordinary path.
void CloseOnTerminationSignals(QWidget* window);

} // namespace tk
