#include "SystemTimers.h"

#include "GlibTimerEngine.h"
#include "SystemTimerEngine.h"

namespace tk {

TimerEngine* NewSystemTimerEngine(QObject* parent) {
    if (GlibTimerEngine::CanRunHere())
        return new GlibTimerEngine(parent);
    return new SystemTimerEngine(parent);
}

} // namespace tk
