// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceWindow.h"

#include "ErrorReport.h"
#include "Event.h"
#include "LaneColumns.h"
#include "LaneNameAccessible.h"
#include "LaneNameColumn.h"
#include "LaneNames.h"
#include "SentCanvas.h"
#include "SentNameColumn.h"
#include "Timer.h"
#include "TraceCanvas.h"
#include "TraceFile.h"
#include "TraceFileChooser.h"
#include "TriggerMenu.h"
#include "TriggerStatus.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace traceview {
namespace {

// About thirty frames a second: smooth enough to follow, a small cost beside the monitor's
// thousand reads.
constexpr int FrameMs = 33;
// The window's frame and title bar, not known until it is shown: room kept for them when the
// window is fitted to the screen.
constexpr QSize FrameAllowance(16, 40);

QLabel* plainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void setIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text)
        label->setText(text);
}

} // namespace

TraceWindow::TraceWindow(trace::SampleStream& monitor, trace::SampleStream& sent,
                         const std::vector<trace::MonitorSample>& sentBefore, QWidget* parent)
    : TraceWindow(parent) {
    record(monitor, sent, sentBefore);
}

TraceWindow::TraceWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      chooseFile_([](QWidget* asking, const std::function<void(const QString&)>& chosen) {
          chosen(ChooseTraceFile(asking));
      }) {
    setObjectName(QStringLiteral("TraceWindow"));
    setWindowTitle(tr("Port trace - DORVIKEL"));
    createControls();
    frames_ = new tk::Timer(this);
    frames_->setObjectName(QStringLiteral("TraceFrames"));
    frames_->setInterval(FrameMs);
    frames_->setEnabled(false);
    frames_->onTimer = [this](QObject*) { refresh(); };
    connect(canvas_, &TraceCanvas::viewChanged, this, &TraceWindow::showMeasure);
    connect(canvas_, &TraceCanvas::viewChanged, this, &TraceWindow::followChanged);
    connect(canvas_, &TraceCanvas::laneMenuRequested, this, &TraceWindow::openTriggerMenu);
    connect(canvas_, &TraceCanvas::viewChanged, sentCanvas_, qOverload<>(&QWidget::update));
    connect(pause_, &QPushButton::toggled, canvas_, &TraceCanvas::setPaused);
    connect(save_, &QPushButton::clicked, this,
            [this] { tk::RaiseFromEventLoop([this](QObject*) { save(); }, save_); });
    refresh();
    showMeasure();
    fitToScreen();
}

void TraceWindow::record(trace::SampleStream& monitor, trace::SampleStream& sent,
                         const std::vector<trace::MonitorSample>& sentBefore) {
    listening_ = monitor.listen([this](const trace::MonitorSample& sample) {
        recording_.add(sample);
        if (const std::optional<std::int64_t> fired = trigger_.watch(recording_))
            canvas_->stopAtTrigger(*fired);
    });
    for (const trace::MonitorSample& byte : sentBefore)
        recording_.addSent(byte);
    sentListening_ =
        sent.listen([this](const trace::MonitorSample& byte) { recording_.addSent(byte); });
    refresh();
    // Made ahead, it was placed over the panel where the panel was then.
    fitToScreen();
}

void TraceWindow::createControls() {
    pause_ = new QPushButton(tr("Pause"), this);
    pause_->setObjectName(QStringLiteral("TracePause"));
    pause_->setCheckable(true);
    pause_->setToolTip(tr("Stop the view following the port; recording goes on (Space)"));
    save_ = new QPushButton(tr("Save..."), this);
    save_->setObjectName(QStringLiteral("TraceSave"));
    save_->setToolTip(tr("Save the recording as VCD or CSV, as the file's name ends"));
    byte_ = plainLabel(this);
    byte_->setObjectName(QStringLiteral("TraceByte"));
    auto* top = new QHBoxLayout;
    top->addWidget(pause_);
    top->addWidget(save_);
    top->addWidget(byte_, 1);

    canvas_ = new TraceCanvas(recording_, this);
    canvas_->setObjectName(QStringLiteral("TraceCanvas"));
    canvas_->setAccessibleName(tr("Trace of the port"));
    canvas_->setAccessibleDescription(
        tr("Arrows scroll, + and - zoom, Space pauses, Home: the start, End: follow again; A and "
           "B: the marks at the middle (a click, a Shift+click), onto a near edge; Up, Down: a "
           "lane; Ctrl+Left, Ctrl+Right: its edges; the Menu key: its trigger"));
    names_ = new LaneNameColumn(canvas_, this);
    for (int bit = 0; bit < 8; ++bit) {
        QLabel* lane = names_->lane(bit);
        lane->setContextMenuPolicy(Qt::CustomContextMenu);
        LaneNameAccessible::describe(lane);
        connect(lane, &QLabel::customContextMenuRequested, this,
                [this, lane, bit](QPoint at) { openTriggerMenu(bit, lane->mapToGlobal(at)); });
    }
    sentCanvas_ = new SentCanvas(recording_, canvas_->span(), this);
    sentCanvas_->setObjectName(QStringLiteral("TraceSentCanvas"));
    sentCanvas_->setAccessibleName(tr("What the panel sent"));
    sentNames_ = new SentNameColumn(sentCanvas_, this);
    // In a grid, the names of what was sent keep the monitor's names' column and the drawing the
    // canvas's, so that both share one time axis.
    auto* diagram = new QGridLayout;
    diagram->setHorizontalSpacing(4);
    diagram->setVerticalSpacing(0);
    diagram->addWidget(names_, 0, 0);
    diagram->addWidget(canvas_, 0, 1);
    diagram->addWidget(sentNames_, 1, 0);
    diagram->addWidget(sentCanvas_, 1, 1);
    diagram->setColumnStretch(1, 1);

    measure_ = plainLabel(this);
    measure_->setObjectName(QStringLiteral("TraceMeasure"));
    triggerState_ = plainLabel(this);
    triggerState_->setObjectName(QStringLiteral("TraceTrigger"));
    triggerState_->setWordWrap(true);
    keys_ = plainLabel(this);
    keys_->setObjectName(QStringLiteral("TraceKeys"));
    keys_->setWordWrap(true);
    // Held to its lines at the narrowest width, it has room to spare when wider: below it.
    keys_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    keys_->setText(canvas_->accessibleDescription());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(diagram);
    // The measurement and the trigger's state side by side: a line less, so that the window
    // still fits a small screen at scale 2.
    auto* states = new QHBoxLayout;
    states->addWidget(measure_, 1);
    states->addWidget(triggerState_, 1);
    layout->addLayout(states);
    layout->addWidget(keys_);
    layout->addStretch(1);
    setTabOrder(canvas_, pause_);
    setTabOrder(pause_, save_);
    setFocusProxy(canvas_);
}

QLabel* TraceWindow::lane(int bit) const {
    return names_->lane(bit);
}

// A wrapped text asks the layout for one line's height only: its lines at the window's width
// are its least height, so no line of the help is ever cut.
void TraceWindow::fitHelp(int windowWidth) {
    const QMargins margins = layout()->contentsMargins();
    // Never for less than the narrowest the window can be: a size given below it is undone.
    const int width = std::max(windowWidth, layout()->totalMinimumSize().width());
    const int height = keys_->heightForWidth(width - margins.left() - margins.right());
    if (keys_->minimumHeight() != height)
        keys_->setMinimumHeight(height);
}

// The size it asks for where the screen has room, within the screen, and centred on the
// panel; never less than its least.
void TraceWindow::fitToScreen() {
    QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen)
        return;
    ensurePolished();
    const QRect room = screen->availableGeometry() -
                       QMargins(0, 0, FrameAllowance.width(), FrameAllowance.height());
    const int width =
        std::max(std::min(sizeHint().width(), room.width()), layout()->totalMinimumSize().width());
    fitHelp(width);
    const int height = std::max(std::min(sizeHint().height(), room.height()),
                                layout()->totalMinimumSize().height());
    const QSize size(width, height);
    resize(size);
    QRect place(QPoint(0, 0), size + FrameAllowance);
    place.moveCenter(parentWidget() ? parentWidget()->frameGeometry().center()
                                    : screen->availableGeometry().center());
    const QRect all = screen->availableGeometry();
    place.moveLeft(std::clamp(place.left(), all.left(),
                              std::max(all.left(), all.right() - place.width() + 1)));
    place.moveTop(
        std::clamp(place.top(), all.top(), std::max(all.top(), all.bottom() - place.height() + 1)));
    move(place.topLeft());
}

void TraceWindow::refresh() {
    const std::int64_t last = recording_.endMs() - 1;
    const std::optional<int> port = PortAt(recording_, last);
    const std::optional<std::uint8_t> levels = PinLevelsAt(recording_, last);
    canvas_->setLanesPort(port);
    for (int bit = 0; bit < 8; ++bit) {
        QLabel* lane = names_->lane(bit);
        const QString name = LaneName(port.value_or(-1), bit);
        setIfChanged(lane, name);
        if (lane->accessibleName() != name)
            lane->setAccessibleName(name);
        const QString level =
            LevelWord(levels ? std::optional<bool>((*levels >> bit) & 1) : std::nullopt);
        if (lane->accessibleDescription() != level)
            lane->setAccessibleDescription(level);
    }
    refreshSentLevels(last);
    if (port && !recording_.changes().empty()) {
        const trace::Change& latest = recording_.changes().back();
        setIfChanged(byte_,
                     latest.mark == trace::Mark::Gap
                         ? tr("Port %1: no read").arg(*port)
                         : tr("Port %1: %2 (0x%3)")
                               .arg(QString::number(*port), QString::number(latest.value),
                                    QString::number(latest.value, 16).rightJustified(2, u'0')));
    } else {
        setIfChanged(byte_, tr("No read yet"));
    }
    showTrigger();
    if (canvas_->span().following() || canvas_->stale()) {
        canvas_->update();
        sentCanvas_->update();
    }
}

const std::vector<QLabel*>& TraceWindow::sentLanes() const {
    return sentNames_->lanes();
}

void TraceWindow::refreshSentLevels(std::int64_t ms) {
    auto lane = sentNames_->lanes().begin();
    for (const SentCanvas::Group& group : SentCanvas::Groups()) {
        const std::optional<std::uint8_t> levels = sentCanvas_->levelsAt(group.port, ms);
        for (const int bit : group.bits) {
            const QString level =
                LevelWord(levels ? std::optional<bool>((*levels >> bit) & 1) : std::nullopt);
            if ((*lane)->accessibleDescription() != level)
                (*lane)->setAccessibleDescription(level);
            ++lane;
        }
    }
}

// Following the port arms the trigger; stopping the view by hand holds it.
void TraceWindow::followChanged() {
    const bool following = canvas_->span().following();
    trigger_.setFollowing(following, recording_);
    if (following)
        canvas_->clearTriggerMark();
    showTrigger();
}

void TraceWindow::openTriggerMenu(int lane, QPoint at) {
    const QString name = LaneName(PortAt(recording_, recording_.endMs() - 1).value_or(-1), lane);
    QMenu* menu = NewTriggerMenu(
        name, trigger_.choice(lane),
        [this, lane](TriggerEdge edge) {
            trigger_.choose(lane, edge, recording_);
            showTrigger();
        },
        this);
    menu->popup(at);
}

// Shown once a lane has a trigger: until then the keys' help says how to set one, and the
// measurement has the row to itself, so that the window keeps to its least size.
void TraceWindow::showTrigger() {
    setIfChanged(triggerState_, TriggerStatus(trigger_, recording_));
    triggerState_->setVisible(trigger_.state() != TraceTrigger::State::Off);
}

void TraceWindow::showMeasure() {
    const TraceSpan& span = canvas_->span();
    if (pause_->isChecked() == span.following()) {
        const QSignalBlocker quiet(pause_);
        pause_->setChecked(!span.following());
    }
    const auto distance = span.distanceMs();
    if (distance && span.markA && span.markB)
        setIfChanged(measure_, tr("A at %1 ms, B at %2 ms: %3 ms apart")
                                   .arg(QString::number(*span.markA), QString::number(*span.markB),
                                        QString::number(*distance)));
    else
        setIfChanged(measure_, tr("Measure: place mark A and mark B"));
}

void TraceWindow::save() {
    const QPointer<TraceWindow> window(this);
    chooseFile_(this, [window](const QString& path) {
        if (window)
            tk::RaiseFromEventLoop([window, path](QObject*) { window->saveTo(path); },
                                   window->save_);
    });
}

void TraceWindow::saveTo(const QString& path) {
    // Back to the diagram, where Home, End and the arrows work, saved or not.
    canvas_->setFocus(Qt::OtherFocusReason);
    if (path.isEmpty())
        return;
    if (const std::optional<QString> problem = trace::SaveTrace(recording_, path))
        tk::ErrorReport::show(*problem);
}

void TraceWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
    frames_->setEnabled(true);
}

void TraceWindow::hideEvent(QHideEvent* event) {
    frames_->setEnabled(false);
    QWidget::hideEvent(event);
}

// A window manager keeps a window to its least size, but a window system without one, or a
// tool such as xdotool, can make it smaller: it is asked back to its least, once for each size
// given, so that a window manager that insists is not fought.
void TraceWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitHelp(width());
    const QSize least = minimumSize();
    if (size().expandedTo(least) == size() || size() == refused_)
        return;
    refused_ = size();
    QTimer::singleShot(0, this, [this] { resize(size().expandedTo(minimumSize())); });
}

void TraceWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LanguageChange)
        fitHelp(width());
}

} // namespace traceview
