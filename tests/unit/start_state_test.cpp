// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colors.h"
#include "ComboBox.h"
#include "Edit.h"
#include "Gauge.h"
#include "PanelFixture.h"
#include "RichEdit.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "Timer.h"
#include "TrackBar.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using StartState = PanelTest;

// Timer1 starts enabled with an interval of 1, so the 1ms step lets its first tick happen. The
// whole operation list is compared, not just its first entry, so a second read or a write of any
// kind would fail here too. The read names 888, the text ComboBox1 starts with.
TEST_F(StartState, BuildingAndShowingTheWindowWritesNothing) {
    show();
    EXPECT_TRUE(port.ops.empty());
    advance(1ms);
    EXPECT_EQ(port.ops, std::vector<PortOp>{ReadOp(888, 0)});
    EXPECT_EQ(form->Edit1->text(), "0");
}

// The window is built but not shown here, and no time is advanced, so these are the values
// construction leaves behind. That matters for two of them: Edit1 is still empty, because the
// first tick has not filled it with "0", and Timer2 still has 1000, which activation replaces.
TEST_F(StartState, ControlsHoldTheirInitialValues) {
    EXPECT_EQ(form->windowTitle(), "  DORVIKEL  ");
    EXPECT_EQ(form->TrackBar1->position(), 0);
    EXPECT_EQ(form->TrackBar1->minimum(), 0);
    EXPECT_EQ(form->TrackBar1->maximum(), 255);
    EXPECT_EQ(form->TrackBar1->tickInterval(), 10);
    EXPECT_EQ(form->TrackBar2->position(), 100);
    EXPECT_EQ(form->TrackBar2->minimum(), 1);
    EXPECT_EQ(form->TrackBar2->maximum(), 500);
    EXPECT_EQ(form->TrackBar2->tickInterval(), 100);
    EXPECT_EQ(form->Gauge1->progress(), 0);
    EXPECT_EQ(form->Gauge1->maxValue(), 255);
    EXPECT_EQ(form->Gauge1->backColor(), tk::clWindow());
    EXPECT_EQ(form->Gauge1->foreColor(), tk::clBlue());
    EXPECT_EQ(form->Edit1->text(), "");
    EXPECT_EQ(form->ComboBox1->text(), "888");
    EXPECT_EQ(form->ComboBox1->count(), 3);
    // The drop-down order is part of the check: 890 stands before 889, so sorting the list would
    // break this.
    EXPECT_EQ(form->ComboBox1->itemText(1), "890");
    EXPECT_EQ(form->ComboBox1->itemText(2), "889");
    // The prompt is the box's text while no item is chosen, hence the index of -1 beside it. Its
    // leading space belongs to the string.
    EXPECT_EQ(form->ComboBox2->text(), " Радиостанц.");
    EXPECT_EQ(form->ComboBox2->itemIndex(), -1);
    EXPECT_EQ(form->ComboBox2->itemText(4), "Европа+");
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_FALSE(form->CheckBox2->isChecked());
    // An empty editor reports one empty line, not an empty list.
    EXPECT_EQ(form->RichEdit1->lines(), QStringList{""});
    EXPECT_EQ(form->SpinEdit1->text(), "10");
    // Buttons 3 and 4 share group 1, and "of" is the latched one at the start; SpeedButton5 is in
    // group 0.
    EXPECT_EQ(form->SpeedButton3->groupIndex(), 1);
    EXPECT_EQ(form->SpeedButton4->groupIndex(), 1);
    EXPECT_EQ(form->SpeedButton5->groupIndex(), 0);
    EXPECT_TRUE(form->SpeedButton4->latched());
    EXPECT_FALSE(form->SpeedButton3->latched());
    EXPECT_EQ(form->SpeedButton5->tag(), 0);
    EXPECT_EQ(form->SpeedButton6->tag(), 0);
    EXPECT_EQ(form->SpeedButton5->fontColor(), tk::clWindowText());
    EXPECT_EQ(form->SpeedButton6->fontColor(), tk::clWindowText());
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_EQ(form->Timer1->interval(), 1);
    EXPECT_FALSE(form->Timer2->enabled());
    EXPECT_EQ(form->Timer2->interval(), 1000);
    EXPECT_FALSE(form->Timer3->enabled());
    EXPECT_EQ(form->Timer3->interval(), 100);
}

// SpinEdit1 starts at 10, and 10 x 60 x 1000 gives the 600'000 expected here, so the number is
// taken as minutes and the interval as milliseconds. Setting the delay must not start the timer.
TEST_F(StartState, ActivationSetsTheSleepDelayFromTheSpinEdit) {
    show();
    EXPECT_EQ(form->Timer2->interval(), 600'000);
    EXPECT_FALSE(form->Timer2->enabled());
}

struct PlaceCase {
    const char* name;
    const char* parent;
    // A rectangle made from a point and a default QSize() is invalid, since that size is -1 by -1.
    // The test takes this as the sign to compare the top left corner alone.
    QRect geometry;
    // A null string, written {}, leaves the caption unchecked, while "" is not null and demands an
    // empty text, as for Edit1.
    QString caption;
};

class ControlPlaces : public PanelTest, public ::testing::WithParamInterface<PlaceCase> {};

// The lookup goes by object name through the whole tree below the form, so the parent is checked
// separately: a control moved into the wrong box would still be found.
TEST_P(ControlPlaces, EachControlIsFoundByItsNameWhereTheDefinitionPutsIt) {
    const auto* control = form->findChild<QWidget*>(QString::fromLatin1(GetParam().name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), GetParam().parent);
    if (GetParam().geometry.isValid()) {
        EXPECT_EQ(control->geometry(), GetParam().geometry);
    } else {
        EXPECT_EQ(control->pos(), GetParam().geometry.topLeft());
    }
    if (!GetParam().caption.isNull()) {
        // Reading the caption as a Qt property lets one QWidget pointer serve labels, check boxes,
        // edits and buttons alike. A control without a "text" property gives an empty string,
        // which fails against a non-empty caption.
        EXPECT_EQ(control->property("text").toString(), GetParam().caption);
    }
}

// Label1, Label3 and Label5 size themselves to their captions, so only their places are
// checked; Label4 keeps the size it is given.
INSTANTIATE_TEST_SUITE_P(
    StartState, ControlPlaces,
    ::testing::Values(PlaceCase{"Panel1", "Form1", {0, 0, 329, 233}, {}},
                      PlaceCase{"Gauge1", "Panel1", {8, 186, 204, 13}, {}},
                      PlaceCase{"Label3", "Panel1", {QPoint(78, 145), QSize()}, "настройка"},
                      PlaceCase{"Label4",
                                "Panel1",
                                {8, 205, 209, 17},
                                "100 ---- 101 ---- 102 ---- 103 ---- 104 ---- 105"},
                      PlaceCase{"RichEdit1", "Panel1", {8, 8, 204, 136}, {}},
                      PlaceCase{"GroupBox1", "Panel1", {220, 3, 101, 67}, {}},
                      PlaceCase{"Label1", "GroupBox1", {QPoint(12, 7), QSize()}, "Data       Port"},
                      PlaceCase{"Edit1", "GroupBox1", {6, 21, 37, 21}, ""},
                      PlaceCase{"ComboBox1", "GroupBox1", {45, 21, 49, 21}, {}},
                      PlaceCase{"CheckBox1", "GroupBox1", {7, 43, 42, 17}, "см"},
                      PlaceCase{"CheckBox2", "GroupBox1", {52, 44, 40, 17}, "инв"},
                      PlaceCase{"GroupBox2", "Panel1", {220, 70, 101, 156}, {}},
                      PlaceCase{"ComboBox2", "GroupBox2", {4, 11, 93, 21}, {}},
                      PlaceCase{"Label5", "GroupBox2", {QPoint(12, 31), QSize()}, "Скорость скан."},
                      PlaceCase{"TrackBar2", "GroupBox2", {2, 43, 96, 12}, {}},
                      PlaceCase{"SpinEdit1", "GroupBox2", {6, 62, 41, 22}, "10"},
                      PlaceCase{"SpeedButton3", "GroupBox2", {50, 63, 20, 18}, "on"},
                      PlaceCase{"SpeedButton4", "GroupBox2", {73, 63, 20, 18}, "of"},
                      PlaceCase{"SpeedButton1", "GroupBox2", {8, 88, 41, 18}, "+"},
                      PlaceCase{"SpeedButton2", "GroupBox2", {52, 87, 40, 18}, "-"},
                      PlaceCase{"SpeedButton7", "GroupBox2", {8, 108, 41, 18}, "Scan"},
                      PlaceCase{"SpeedButton8", "GroupBox2", {52, 108, 40, 18}, "Stop"},
                      PlaceCase{"SpeedButton5", "GroupBox2", {8, 129, 41, 18}, "MUTE"},
                      PlaceCase{"SpeedButton6", "GroupBox2", {52, 129, 40, 18}, "Power"},
                      PlaceCase{"TrackBar1", "Panel1", {2, 159, 215, 25}, {}}));

TEST_F(StartState, CaptionsFitTheSizesTheyAreGiven) {
    for (const char* name : {"Label1", "Label3", "Label4", "Label5"}) {
        const auto* label = form->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
    }
    // Upper limits for the labels that size themselves. Label4 is left out because its width is
    // fixed at 209 and checked with its place.
    const std::map<QString, int> givenWidths{{"Label1", 63}, {"Label3", 53}, {"Label5", 78}};
    for (const auto& [name, width] : givenWidths)
        EXPECT_LE(form->findChild<QLabel*>(name)->width(), width) << name.toStdString();
}

// The slider and its heading each drawn alone on a transparent image: no pixel is inked by
// both, wherever the thumb stands.
TEST_F(StartState, NoSliderPaintsOverItsHeading) {
    show();
    // Rendering with DrawChildren alone leaves out the window background, so a pixel with non-zero
    // alpha is one the widget itself painted.
    const auto ink = [](QWidget* widget) {
        QImage image(widget->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        widget->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    const std::vector<std::pair<tk::TrackBar*, QLabel*>> headed{{form->TrackBar2, form->Label5},
                                                                {form->TrackBar1, form->Label3}};
    for (const auto& [bar, heading] : headed) {
        const QImage text = ink(heading);
        // Added to a point in the heading, this gives the same spot in the slider's coordinates.
        // Label5 at (12, 31) and TrackBar2 at (2, 43) share a parent, so the offset is (10, -12):
        // the heading's row 12 meets the slider's row 0, and the rows above it fall outside the
        // slider and are skipped.
        const QPoint offset =
            heading->mapTo(form.get(), QPoint()) - bar->mapTo(form.get(), QPoint());
        // The two ends of the thumb's travel stand for the positions between them.
        for (int position : {bar->minimum(), bar->maximum()}) {
            bar->setPosition(position);
            const QImage drawn = ink(bar);
            for (int y = 0; y < text.height(); ++y)
                for (int x = 0; x < text.width(); ++x) {
                    const QPoint at = QPoint(x, y) + offset;
                    if (qAlpha(text.pixel(x, y)) == 0 || !drawn.rect().contains(at))
                        continue;
                    // A fatal check, so the first shared pixel ends the test instead of reporting
                    // one failure per pixel.
                    ASSERT_EQ(qAlpha(drawn.pixel(at)), 0)
                        << bar->objectName().toStdString() << " at " << at.x() << "," << at.y();
                }
        }
    }
}

TEST_F(StartState, TabOrderFollowsTheDefinition) {
    const std::vector<QWidget*> order{form->RichEdit1, form->Edit1,     form->ComboBox1,
                                      form->CheckBox1, form->CheckBox2, form->ComboBox2,
                                      form->SpinEdit1, form->TrackBar2, form->TrackBar1};
    // Nine widgets make eight neighbouring pairs; the step from the last one back to the first is
    // not compared.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget* next = order[i]->nextInFocusChain();
        // The focus chain also links widgets that Tab does not stop at, such as labels, and inner
        // parts that pass their focus on to a proxy. They are stepped over, so that just the stops
        // are compared.
        while (next->focusPolicy() == Qt::NoFocus || next->focusProxy() != nullptr)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i + 1]) << order[i]->objectName().toStdString();
    }
}

} // namespace
