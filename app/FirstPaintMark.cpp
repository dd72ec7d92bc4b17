/*
 * Measures how long the program takes to reach its first paint. When DORVIKEL_FIRST_PAINT_SINCE
 * holds a whole number, taken as nanoseconds on the system clock, an event filter on the window
 * waits for the first paint event, prints the elapsed milliseconds and ends the event loop.
 * Without a readable number no filter is installed and the window runs as usual.
 */
#include "FirstPaintMark.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& window, long long startedNs)
        : QObject(&window), window_(window), startedNs_(startedNs) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::Paint)
            return false;
        const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
        // A start 250,000,000 ns ago prints 250.00.
        std::printf("first_paint_ms %.2f\n", static_cast<double>(now - startedNs_) / 1e6);
        std::fflush(stdout);
        // exit() only asks the event loop to end, so a further paint could still arrive; with the
        // filter gone it prints no second figure.
        window_.removeEventFilter(this);
        QCoreApplication::exit(0);
        return false;
    }

private:
    QWidget& window_;
    long long startedNs_;
};

} // namespace

void MarkFirstPaintWhenAsked(QWidget& window) {
    bool given = false;
    const long long startedNs = qgetenv("DORVIKEL_FIRST_PAINT_SINCE").toLongLong(&given);
    if (given)
        new FirstPaint(window, startedNs);
}
