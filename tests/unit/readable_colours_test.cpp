// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's colours read in a light and in a dark palette: measured on the widgets as they
// are drawn, with WCAG 2's contrast (4.5:1 for text, 3:1 for a control's state).

#include "ComboBox.h"
#include "PanelFixture.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "StatusLine.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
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

} // namespace
