#pragma once

#include "TimerEngine.h"

namespace tk {

// The system's monotonic clock, which the real engines keep their deadlines on.
Nanos MonotonicNow();

} // namespace tk
