// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The panel in Russian: the program's own words translated, the window's own texts exactly as
// its definition gives them.
#include "ComboBox.h"
#include "Edit.h"
#include "PanelFixture.h"
#include "RichEdit.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "StatusLine.h"
#include "Text.h"
#include "TraceWindow.h"
#include "TrackBar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class InRussian : public PanelTest {
protected:
    InRussian() {
        EXPECT_TRUE(russian.load(QStringLiteral(":/i18n/dorvikel_ru.qm")));
        QCoreApplication::installTranslator(&russian);
        form = std::make_unique<TForm1>();
        show();
    }
    ~InRussian() override { QCoreApplication::removeTranslator(&russian); }

    QTranslator russian;
};

TEST_F(InRussian, NamesAndTooltipsAreTranslatedAndTheCaptionsStayAsDefined) {
    EXPECT_EQ(form->TrackBar1->accessibleName(), "Настройка");
    EXPECT_EQ(form->SpinEdit1->accessibleName(), "Задержка сна в минутах");
    EXPECT_EQ(form->SpeedButton6->toolTip(), "Включить или выключить приёмник (Alt+P)");
    const std::vector<std::pair<QWidget*, QString>> captions{
        {form->SpeedButton1, "+"},     {form->SpeedButton3, "on"},
        {form->SpeedButton4, "of"},    {form->SpeedButton5, "MUTE"},
        {form->SpeedButton6, "Power"}, {form->SpeedButton7, "Scan"},
        {form->SpeedButton8, "Stop"},  {form->CheckBox1, "см"},
        {form->CheckBox2, "инв"},      {form->Label1, "Data       Port"},
        {form->Label3, "настройка"},   {form->Label5, "Скорость скан."}};
    for (const auto& [control, caption] : captions)
        EXPECT_EQ(control->property("text").toString(), caption)
            << control->objectName().toStdString();
}

// The trace window speaks the panel's language: its title, its lanes and their levels.
TEST_F(InRussian, TheTraceWindowIsTranslated) {
    // The port layer's words too, as the program gives them. Its hook takes a plain function,
    // so the translator is reached through a static, set afresh for each run's own fixture.
    static QTranslator* words = nullptr;
    words = &russian;
    const io::ScopedTranslation portWords([](const char* context, const char* source) {
        return words->translate(context, source).toStdString();
    });
    form->showTrace();
    traceview::TraceWindow* trace = form->traceWindow();
    timers.advanceStepwise(40ms);
    EXPECT_EQ(trace->windowTitle(), "Трасса порта - DORVIKEL");
    EXPECT_EQ(trace->lane(0)->text(), "контакт 2 D0");
    EXPECT_EQ(trace->lane(0)->accessibleDescription(), "низкий");
    EXPECT_THAT(form->Edit1->toolTip().toStdString(),
                ::testing::HasSubstr("Ctrl+T или контекстное меню"));
    EXPECT_EQ(trace->sentLanes().front()->accessibleName(), "послано в 888, контакт 2 D0");
    EXPECT_EQ(trace->sentLanes().front()->accessibleDescription(), "неизвестен");
}

TEST_F(InRussian, TheLogAndTheConversionKeepTheirOwnWordsAndTheStatusLineIsTranslated) {
    form->showPortWay(QStringLiteral("/dev/parport0"), {});
    EXPECT_EQ(form->StatusLine->text(), "Порт: /dev/parport0");

    form->CheckBox1->setChecked(true);
    port.setReading(io::DataPort, 7);
    advance(1ms);
    pickStation(0);
    EXPECT_EQ(form->RichEdit1->lines().mid(1),
              (QStringList{"09:05:07   data  7", "09:05:07   радио  Хит FM"}));

    form->ComboBox1->setText(QStringLiteral("abc"));
    advance(1ms);
    EXPECT_EQ(form->StatusLine->text(), "'abc' is not a valid integer value");
}

} // namespace
