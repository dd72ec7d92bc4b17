// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Recording.h"
#include "SampleStream.h"
#include "TraceTrigger.h"

#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
namespace tk {
class Timer;
}

namespace traceview {

class LaneNameColumn;
class SentCanvas;
class SentNameColumn;
class TraceCanvas;

// The port's trace in a window of its own: the monitor's reads recorded as they come, from the
// window's making until the program ends, and drawn at the screen's pace while it is shown.
// Below them, what the panel sent to the data and control registers, as pins. Each lane's name
// stands beside its lane and carries its current level for a screen reader. The window is never
// smaller than its lanes at their least height, the scale and the keys' help need, and opens
// within the screen. "Save…" writes the recording as VCD or CSV, as the chosen file's name asks.
class TraceWindow : public QWidget {
    Q_OBJECT

public:
    // Asks for the file to save to and gives it to `chosen`, at once or later; empty when the
    // user cancels.
    using FileChooser =
        std::function<void(QWidget* parent, const std::function<void(const QString&)>& chosen)>;

    // `sent` brings every byte the panel writes from now on, `sentBefore` the last written to
    // each register before: the levels the sent lanes start with.
    TraceWindow(trace::SampleStream& monitor, trace::SampleStream& sent,
                const std::vector<trace::MonitorSample>& sentBefore, QWidget* parent);
    // Made ahead: the window's parts, laid out and fitted to the screen, recording nothing
    // until `record` is called. No window of the system's exists for it until it is shown.
    explicit TraceWindow(QWidget* parent);

    // Starts the recording, as the first constructor does, and places the window over its
    // parent as it is now; once.
    void record(trace::SampleStream& monitor, trace::SampleStream& sent,
                const std::vector<trace::MonitorSample>& sentBefore);

    const trace::Recording& recording() const { return recording_; }
    // The file dialog, replaced where no one can answer one.
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    TraceCanvas* canvas() const { return canvas_; }
    QLabel* lane(int bit) const;
    const TraceTrigger& trigger() const { return trigger_; }
    SentCanvas* sentCanvas() const { return sentCanvas_; }
    // The names of the lanes of what was sent, the data register's first.
    const std::vector<QLabel*>& sentLanes() const;

    // Every frame: the lanes' names and levels, the current byte, the drawing.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void fitHelp(int windowWidth);
    void fitToScreen();
    void showMeasure();
    void followChanged();
    void openTriggerMenu(int lane, QPoint at);
    void showTrigger();
    void refreshSentLevels(std::int64_t ms);
    void save();
    void saveTo(const QString& path);

    trace::Recording recording_;
    TraceTrigger trigger_;
    trace::Subscription listening_;
    trace::Subscription sentListening_;
    FileChooser chooseFile_;
    TraceCanvas* canvas_ = nullptr;
    LaneNameColumn* names_ = nullptr;
    SentCanvas* sentCanvas_ = nullptr;
    SentNameColumn* sentNames_ = nullptr;
    QLabel* keys_ = nullptr;
    // A size below the least that the window system gave and was asked once to undo.
    QSize refused_;
    QLabel* byte_ = nullptr;
    QLabel* measure_ = nullptr;
    QLabel* triggerState_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* save_ = nullptr;
    tk::Timer* frames_ = nullptr;
};

} // namespace traceview
