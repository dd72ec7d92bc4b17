// The panel as assistive technology sees and drives it, through Qt's accessibility interface.
#include "PanelFixture.h"
#include "io.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <gtest/gtest.h>

namespace {

class Accessibility : public PanelTest {
protected:
    Accessibility() { show(); }

    // Null when the control has no accessible interface or that interface has no value, so each
    // test asserts on it first. Qt owns the interface.
    static QAccessibleValueInterface* valueOf(QWidget* control) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        return accessible ? accessible->valueInterface() : nullptr;
    }
};

// The whole list of writes is compared, so showing the window must not have written to the port
// either.
TEST_F(Accessibility, SettingTheTuningSliderTunesTheReceiverOnce) {
    QAccessibleValueInterface* slider = valueOf(form->TrackBar1);
    ASSERT_NE(slider, nullptr);
    slider->setCurrentValue(40);
    EXPECT_EQ(port.writes(), std::vector<PortOp>{Wrote(io::DataPort, 40)});
    EXPECT_EQ(form->Gauge1->progress(), 40);
    forgetTraffic();
    slider->setCurrentValue(40);
    // The repeated 40 must write nothing and 300 must arrive as 255, which leaves one write.
    slider->setCurrentValue(300);
    EXPECT_EQ(port.writes(), std::vector<PortOp>{Wrote(io::DataPort, 255)});
}

TEST_F(Accessibility, SettingTheSpeedSliderChangesTheScanStep) {
    QAccessibleValueInterface* slider = valueOf(form->TrackBar2);
    ASSERT_NE(slider, nullptr);
    slider->setCurrentValue(7);
    // Timer3 paces the band scan; its interval is checked without starting a scan.
    EXPECT_EQ(form->Timer3->interval(), 7);
}

} // namespace
