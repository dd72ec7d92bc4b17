// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The status line shows the start of a text too long for it, and the whole text to a reader.

#include "StatusLine.h"
#include "WidgetDriving.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

namespace {

const QString LongAlert = QStringLiteral(
    "Log full: 3 data line(s) not recorded. Delete some of the log to record again.");

class LongStatus : public ::testing::TestWithParam<int> {
protected:
    LongStatus() {
        window.resize(400, 40);
        line.setGeometry(4, 4, 325, 16);
        line.setFact(QStringLiteral("Port: simulated receiver"), {});
        window.show();
        line.setAlert(1, LongAlert);
    }

    // What a plain label shows of a text cut at its end to the line's width.
    QImage cutAtTheEnd() {
        QLabel reference(&window);
        reference.setGeometry(line.geometry());
        reference.setPalette(line.palette());
        reference.setText(reference.fontMetrics().elidedText(LongAlert, Qt::ElideRight,
                                                             line.contentsRect().width()));
        return reference.grab().toImage();
    }

    QWidget window;
    tk::StatusLine line{&window};
};

// The line is resized after the alert came: the text is cut to the width it has now.
TEST_P(LongStatus, ShowsTheStartWithAnEllipsisAndGivesTheWholeTextToAReader) {
    line.resize(GetParam(), line.height());
    EXPECT_EQ(line.grab().toImage(), cutAtTheEnd());
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&line);
    EXPECT_EQ(reader->text(QAccessible::Name), LongAlert);
    EXPECT_EQ(ShownByToolTip(line.toolTip()), LongAlert);
}

INSTANTIATE_TEST_SUITE_P(Widths, LongStatus, ::testing::Values(40, 120, 325, 600));

TEST(StatusLineText, AFactTooLongForTheLineIsCutAtItsEndToo) {
    QWidget window;
    tk::StatusLine line(&window);
    line.setGeometry(0, 0, 60, 16);
    line.setFact(QStringLiteral("Port: /dev/parport0 through the kernel's driver"), {});
    window.show();
    QLabel reference(&window);
    reference.setGeometry(line.geometry());
    reference.setText(reference.fontMetrics().elidedText(line.text(), Qt::ElideRight, 60));
    EXPECT_EQ(line.grab().toImage(), reference.grab().toImage());
}

} // namespace
