// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's colours read in a light and in a dark palette, and the trace window's in a
// high-contrast one too: measured on the widgets as they are drawn, with WCAG 2's contrast
// (4.5:1 for text, 3:1 for a control's state or a line).

#include "ComboBox.h"
#include "Edit.h"
#include "PanelFixture.h"
#include "SentCanvas.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "StatusLine.h"
#include "TraceCanvas.h"
#include "TraceWindow.h"
#include "io.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

double Luminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage Grab(QWidget* widget, QRect area = {}) {
    return widget->grab(area.isNull() ? widget->rect() : area)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The colour most of the image is: the background the text is drawn on.
QRgb Background(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The text's contrast on its background: the text's own colour is the pixel that stands out
// most (anti-aliased edges only blend it with the background).
double TextContrast(const QImage& image) {
    const QRgb back = Background(image);
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, Contrast(image.pixel(x, y), back));
    return best;
}

// How far the two looks of one control differ at the pixel where they differ most.
double StateContrast(const QImage& a, const QImage& b) {
    double best = 1;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            best = std::max(best, Contrast(a.pixel(x, y), b.pixel(x, y)));
    return best;
}

struct NamedPalette {
    const char* name;
    QPalette (*make)();
};

QPalette LightPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// A desktop's dark scheme for Fusion, as a theme tool's "darker" one gives it.
QPalette DarkPalette() {
    QPalette dark = LightPalette();
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::WindowText, QColor(0xffffff)},   {QPalette::Button, QColor(0x424245)},
        {QPalette::Light, QColor(0x979797)},        {QPalette::Midlight, QColor(0x5e5c5b)},
        {QPalette::Dark, QColor(0x302f2e)},         {QPalette::Mid, QColor(0x4a4947)},
        {QPalette::Text, QColor(0xffffff)},         {QPalette::BrightText, QColor(0xffffff)},
        {QPalette::ButtonText, QColor(0xffffff)},   {QPalette::Base, QColor(0x3d3d3d)},
        {QPalette::Window, QColor(0x222020)},       {QPalette::Shadow, QColor(0xe7e4e0)},
        {QPalette::Highlight, QColor(0x12608a)},    {QPalette::HighlightedText, QColor(0xf9f9f9)},
        {QPalette::AlternateBase, QColor(0x5c5b5a)}};
    for (const auto& [role, colour] : roles)
        dark.setColor(role, colour);
    return dark;
}

// White on black, as a high-contrast theme gives it.
QPalette HighContrastPalette() {
    QPalette high = LightPalette();
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::WindowText, QColor(0xffffff)},   {QPalette::Button, QColor(Qt::black)},
        {QPalette::Light, QColor(0xffffff)},        {QPalette::Midlight, QColor(0xc0c0c0)},
        {QPalette::Dark, QColor(0x404040)},         {QPalette::Mid, QColor(0x808080)},
        {QPalette::Text, QColor(0xffffff)},         {QPalette::BrightText, QColor(0xffffff)},
        {QPalette::ButtonText, QColor(0xffffff)},   {QPalette::Base, QColor(Qt::black)},
        {QPalette::Window, QColor(Qt::black)},      {QPalette::Shadow, QColor(0xffffff)},
        {QPalette::Highlight, QColor(0x1aebff)},    {QPalette::HighlightedText, QColor(Qt::black)},
        {QPalette::AlternateBase, QColor(0x1c1c1c)}};
    for (const auto& [role, colour] : roles)
        high.setColor(role, colour);
    return high;
}

// The application's palette for a test's life; set before the window is made, as a desktop
// sets it before the program starts.
class AppPalette {
protected:
    explicit AppPalette(const QPalette& palette) { QApplication::setPalette(palette); }
    ~AppPalette() { QApplication::setPalette(LightPalette()); }
    AppPalette(const AppPalette&) = delete;
    AppPalette& operator=(const AppPalette&) = delete;
};

class ReadableColours : public ::testing::WithParamInterface<NamedPalette>,
                        private AppPalette,
                        public PanelTest {
protected:
    ReadableColours() : AppPalette(GetParam().make()) { show(); }

    void typeIntoPortBox(const QString& text) {
        QLineEdit* portBox = form->ComboBox1->lineEdit();
        QTest::mouseClick(portBox, Qt::LeftButton);
        portBox->selectAll();
        QTest::keyClicks(portBox, text);
        advance(1ms);
    }
    // The spin edit's text, without its frame and its buttons.
    QImage spinEditText() const {
        tk::SpinEdit* spin = form->SpinEdit1;
        return Grab(spin, QRect(3, 3, spin->upButton()->x() - 4, spin->height() - 6));
    }
};

TEST_P(ReadableColours, TheArmedSpinEditsNumberReadsOnItsGreen) {
    const double disarmed = TextContrast(spinEditText());
    click(form->SpeedButton3);
    ASSERT_EQ(form->SpinEdit1->color(), QColor(0, 255, 0));
    EXPECT_GE(TextContrast(spinEditText()), 4.5);
    EXPECT_GE(disarmed, 4.5);
    click(form->SpeedButton4);
    EXPECT_GE(TextContrast(spinEditText()), 4.5);
}

TEST_P(ReadableColours, ARejectedPortTextReadsOnTheBoxAndOnTheStatusLine) {
    form->showPortWay(QStringLiteral("simulated receiver"), {});
    typeIntoPortBox(QStringLiteral("abc"));
    ASSERT_EQ(form->StatusLine->text(), "'abc' is not a valid integer value");
    // Tabbed away: no focus rim or caret in the way of the measure.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_FALSE(form->ComboBox1->lineEdit()->hasFocus());
    EXPECT_GE(TextContrast(Grab(form->ComboBox1->lineEdit())), 4.5);
    EXPECT_GE(TextContrast(Grab(form->StatusLine)), 4.5);
    QTest::keyClick(form->ComboBox1->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(form->ComboBox1->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(form->ComboBox1->lineEdit(), Qt::Key_Backspace);
    TypeText(form->ComboBox1->lineEdit(), QStringLiteral("889"));
    advance(1ms);
    EXPECT_GE(TextContrast(Grab(form->StatusLine)), 4.5);
}

// Each of the sleep timer's pair looks different down from up, by a control state's 3:1.
TEST_P(ReadableColours, TheLatchedSpeedButtonLooksDown) {
    const QImage onUp = Grab(form->SpeedButton3);
    const QImage ofDown = Grab(form->SpeedButton4);
    click(form->SpeedButton3);
    ASSERT_TRUE(form->SpeedButton3->latched());
    EXPECT_GE(StateContrast(Grab(form->SpeedButton3), onUp), 3.0);
    EXPECT_GE(StateContrast(Grab(form->SpeedButton4), ofDown), 3.0);
}

// The port box in error, its list opened with the keyboard: the list keeps the palette's
// base; the alert stays on the box.
TEST_P(ReadableColours, ThePortBoxAlertStaysOutOfItsList) {
    typeIntoPortBox(QStringLiteral("abc"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = form->ComboBox1->view();
    ASSERT_TRUE(WaitUntil([list] { return list->isVisible(); }, 2s));
    EXPECT_EQ(QColor(Background(Grab(list->viewport()))),
              QApplication::palette().color(QPalette::Base));
    EXPECT_NE(QColor(Background(Grab(form->ComboBox1->lineEdit()))),
              QApplication::palette().color(QPalette::Base));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Palettes, ReadableColours,
                         ::testing::Values(NamedPalette{"Light", LightPalette},
                                           NamedPalette{"Dark", DarkPalette}),
                         [](const auto& info) { return std::string(info.param.name); });

// The trace window's lines, marks and labels against what they are drawn on, found in the
// drawing: the levels, the sent lanes and the marks' lines by a line's 3:1 on each lane's
// background (the base, the alternate one, the selected lane's tint, another port's grey), the
// marks' letters and numbers and another port's name by text's 4.5:1, and another port's
// stretch plainly apart from both lanes' backgrounds.
class ReadableTraceColours : public ::testing::WithParamInterface<NamedPalette>,
                             private AppPalette,
                             public PanelTest {
protected:
    ReadableTraceColours() : AppPalette(GetParam().make()) { show(); }

    void run(std::chrono::milliseconds span) {
        timers.advanceStepwise(span);
        QCoreApplication::processEvents();
    }
    void typePort(const QString& text) {
        form->ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(form->ComboBox1->lineEdit(), text);
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

TEST_P(ReadableTraceColours, EveryLineMarkAndLabelReadsOnWhatItIsDrawnOn) {
    form->Edit1->setFocus();
    press(Qt::Key_T, Qt::ControlModifier);
    traceview::TraceWindow* window = form->traceWindow();
    ASSERT_NE(window, nullptr);
    traceview::TraceCanvas* canvas = window->canvas();
    // Bit 0 low and bit 7 high keep the levels' lines off the marks' labels; the tuning byte
    // and the power line give the sent lanes their levels.
    port.setReading(io::DataPort, 0xAA);
    pickStation(0);
    click(form->SpeedButton6);
    run(150ms);
    const std::int64_t toOther = window->recording().endMs();
    typePort(QStringLiteral("889"));
    run(150ms);
    const std::int64_t back = window->recording().endMs();
    typePort(QStringLiteral("888"));
    run(150ms);
    // A trigger on pin 3 D1, fired by its fall.
    canvas->setFocus();
    press(Qt::Key_Down);
    press(Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_F);
    window->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), canvas);
    const std::int64_t fall = window->recording().endMs();
    port.setReading(io::DataPort, 0xA8);
    run(100ms);
    ASSERT_EQ(window->trigger().firedMs(), fall);

    const traceview::LaneLayout lanes = canvas->lanes();
    const traceview::TraceSpan& span = canvas->span();
    const std::int64_t end = window->recording().endMs();
    const auto xOf = [&](std::int64_t ms) {
        return static_cast<int>(span.xOf(static_cast<double>(ms), end));
    };
    const int bottom = lanes.lanesBottom();
    // A on pin 9 D7 in 888's first stretch, B in 889's: pin 9 D7 is the selected lane.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(xOf(toOther / 2), bottom - 4));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(xOf(back - 20), bottom - 4));
    ASSERT_EQ(canvas->selectedLane(), 7);
    ASSERT_TRUE(span.markA && span.markB);

    const QImage drawn = Grab(canvas);
    const auto middle = [&](int lane) { return lanes.laneTop(lane) + lanes.laneHeight() / 2; };
    const auto contrast = [&](QPoint a, QPoint b) {
        return Contrast(drawn.pixel(a), drawn.pixel(b));
    };
    // A vertical line at x against what lies left of it, in each lane: a dash or the line.
    const auto lineContrast = [&](int x, int lane) {
        double best = 1;
        for (int y = middle(lane) - 3; y <= middle(lane) + 3; ++y)
            best = std::max(best, contrast({x, y}, {x - 4, y}));
        return best;
    };
    const int plain = xOf(toOther / 4);
    const int inset = std::min(5, lanes.laneHeight() / 4);
    const QFontMetrics metrics = canvas->fontMetrics();
    // A label drawn from x at the top or ending at the baseline near the lanes' bottom.
    const auto labelAt = [&](int x, int baseline, const QString& text) {
        return TextContrast(drawn.copy(x + 2, baseline - metrics.ascent(),
                                       metrics.horizontalAdvance(text) + 2, metrics.ascent() + 1));
    };
    for (int lane = 0; lane < 8; ++lane) {
        SCOPED_TRACE(testing::Message() << "lane " << lane);
        const int top = lanes.laneTop(lane);
        const int level = (0xAA >> lane & 1) != 0 ? top + inset : top + lanes.laneHeight() - inset;
        EXPECT_GE(contrast({plain, level}, {plain, middle(lane)}), 3.0) << "level";
        EXPECT_GE(lineContrast(xOf(*span.markA), lane), 3.0) << "mark A";
        EXPECT_GE(lineContrast(xOf(*span.markB), lane), 3.0) << "mark B, on another port";
        EXPECT_GE(lineContrast(xOf(fall), lane), 3.0) << "trigger";
        EXPECT_GE(lineContrast(xOf(toOther), lane), 3.0) << "port line";
        EXPECT_GE(lineContrast(xOf(back), lane), 3.0) << "port line, beside another port";
    }
    for (int lane = 0; lane < 2; ++lane)
        EXPECT_GE(
            contrast({xOf((toOther + back) / 2), middle(lane) - 4}, {plain, middle(lane) - 4}),
            1.25)
            << "another port's stretch on lane " << lane;
    const int ascent = metrics.ascent();
    EXPECT_GE(labelAt(xOf(*span.markA), bottom - 3, QStringLiteral("A")), 4.5);
    EXPECT_GE(labelAt(xOf(*span.markB), bottom - 3, QStringLiteral("B")), 4.5);
    EXPECT_GE(labelAt(xOf(fall), ascent, QStringLiteral("T")), 4.5);
    EXPECT_GE(labelAt(xOf(toOther), ascent, QStringLiteral("889")), 4.5);
    EXPECT_GE(labelAt(xOf(back), ascent, QStringLiteral("888")), 4.5);
    const QString other = QStringLiteral("port 889");
    EXPECT_GE(TextContrast(drawn.copy(xOf(toOther) + 2, bottom / 2 - metrics.height() / 2,
                                      metrics.horizontalAdvance(other) + 2, metrics.height())),
              4.5);

    traceview::SentCanvas* sent = window->sentCanvas();
    const QImage sentDrawn = Grab(sent);
    const int x = xOf(fall - 20);
    const int sentInset = std::min(4, sent->laneHeight() / 4);
    for (std::size_t group = 0; group < traceview::SentCanvas::Groups().size(); ++group)
        for (std::size_t lane = 0; lane < traceview::SentCanvas::Groups()[group].bits.size();
             ++lane) {
            SCOPED_TRACE(testing::Message() << "sent group " << group << ", lane " << lane);
            const int top = sent->laneTop(group, lane);
            const QRgb middleOf = sentDrawn.pixel(x, top + sent->laneHeight() / 2);
            const double high = Contrast(sentDrawn.pixel(x, top + sentInset), middleOf);
            const double low =
                Contrast(sentDrawn.pixel(x, top + sent->laneHeight() - sentInset), middleOf);
            EXPECT_GE(std::max(high, low), 3.0);
        }
}

INSTANTIATE_TEST_SUITE_P(Palettes, ReadableTraceColours,
                         ::testing::Values(NamedPalette{"Light", LightPalette},
                                           NamedPalette{"Dark", DarkPalette},
                                           NamedPalette{"HighContrast", HighContrastPalette}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
