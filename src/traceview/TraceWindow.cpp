// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceWindow.h"

#include "ErrorReport.h"
#include "Event.h"
#include "LaneColumns.h"
#include "LaneNames.h"
#include "SentCanvas.h"
#include "SentNameColumn.h"
#include "Timer.h"
#include "TraceCanvas.h"
#include "TraceFile.h"
#include "TraceFileChooser.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace traceview {
namespace {

// About thirty frames a second: smooth enough to follow, a small cost beside the monitor's
// thousand reads.
constexpr int FrameMs = 33;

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
    : QWidget(parent, Qt::Window), chooseFile_(ChooseTraceFile) {
    setObjectName(QStringLiteral("TraceWindow"));
    setWindowTitle(tr("Port trace - DORVIKEL"));
    createControls();
    listening_ =
        monitor.listen([this](const trace::MonitorSample& sample) { recording_.add(sample); });
    for (const trace::MonitorSample& byte : sentBefore)
        recording_.addSent(byte);
    sentListening_ =
        sent.listen([this](const trace::MonitorSample& byte) { recording_.addSent(byte); });
    frames_ = new tk::Timer(this);
    frames_->setObjectName(QStringLiteral("TraceFrames"));
    frames_->setInterval(FrameMs);
    frames_->setEnabled(false);
    frames_->onTimer = [this](QObject*) { refresh(); };
    connect(canvas_, &TraceCanvas::viewChanged, this, &TraceWindow::showMeasure);
    connect(canvas_, &TraceCanvas::viewChanged, sentCanvas_, qOverload<>(&QWidget::update));
    connect(pause_, &QPushButton::toggled, canvas_, &TraceCanvas::setPaused);
    connect(save_, &QPushButton::clicked, this,
            [this] { tk::RaiseFromEventLoop([this](QObject*) { save(); }, save_); });
    refresh();
    showMeasure();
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
        tr("Arrows scroll, + and - zoom, Space pauses, Home goes to the start and End follows "
           "again; A and B place the measuring marks at the middle, as a click and a Shift+click "
           "do"));
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    for (int bit = 0; bit < 8; ++bit) {
        QLabel* lane = plainLabel(this);
        lane->setObjectName(QStringLiteral("TraceLane%1").arg(bit));
        lane->setFixedHeight(TraceCanvas::LaneHeight);
        lanes_[static_cast<std::size_t>(bit)] = lane;
        names->addWidget(lane);
    }
    names->addSpacing(TraceCanvas::ScaleHeight);
    sentCanvas_ = new SentCanvas(recording_, canvas_->span(), this);
    sentCanvas_->setObjectName(QStringLiteral("TraceSentCanvas"));
    sentCanvas_->setAccessibleName(tr("What the panel sent"));
    sentNames_ = new SentNameColumn(sentCanvas_, this);
    // In a grid, the names of what was sent keep the monitor's names' column and the drawing the
    // canvas's, so that both share one time axis.
    auto* diagram = new QGridLayout;
    diagram->setHorizontalSpacing(4);
    diagram->setVerticalSpacing(0);
    diagram->addLayout(names, 0, 0);
    diagram->addWidget(canvas_, 0, 1);
    diagram->addWidget(sentNames_, 1, 0);
    diagram->addWidget(sentCanvas_, 1, 1);
    diagram->setColumnStretch(1, 1);

    measure_ = plainLabel(this);
    measure_->setObjectName(QStringLiteral("TraceMeasure"));
    auto* keys = plainLabel(this);
    keys->setWordWrap(true);
    keys->setText(canvas_->accessibleDescription());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(diagram);
    layout->addWidget(measure_);
    layout->addWidget(keys);
    layout->addStretch(1);
    setTabOrder(canvas_, pause_);
    setTabOrder(pause_, save_);
    setFocusProxy(canvas_);
}

void TraceWindow::refresh() {
    const std::int64_t last = recording_.endMs() - 1;
    const std::optional<int> port = PortAt(recording_, last);
    const std::optional<std::uint8_t> levels = PinLevelsAt(recording_, last);
    for (int bit = 0; bit < 8; ++bit) {
        QLabel* lane = lanes_[static_cast<std::size_t>(bit)];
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
    if (canvas_->span().following()) {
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
    const QString path = chooseFile_(this);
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

} // namespace traceview
